// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/monthlycycle/frmMetodoBrenvoli.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<brenvoli::frmMetodoBrenvoli>(ui::Instancing::Single);
}

} // namespace forecast
