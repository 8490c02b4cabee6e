// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/ambatadelays/frmAmbataRitardi.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmAmbataRitardi>(ui::Instancing::Single);
}

} // namespace forecast
