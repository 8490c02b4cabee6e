// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/cyclic/frmAmbataSortiECicli.h"
#include "forecast/cyclic/frmAmbataSortiECicliSuper.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmAmbataSortiECicli>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataSortiECicliSuper>(ui::Instancing::Single);
}

} // namespace forecast
