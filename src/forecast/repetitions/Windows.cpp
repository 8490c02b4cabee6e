// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/repetitions/frmTrevanza.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmTrevanza>(ui::Instancing::Single);
}

} // namespace forecast
