// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/spymethod/frmFernoVask.h"
#include "forecast/spymethod/frmFernoVaskDettagli.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<metodospia::frmFernoVask>(ui::Instancing::Single);
    ui::RegisterForm<metodospia::frmFernoVaskDettagli>(ui::Instancing::Single);
}

} // namespace forecast
