// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "forecast/scoring/frmKestrel.h"
#include "forecast/scoring/frmKestrel10eLotto.h"
#include "forecast/scoring/frmKestrelSuperenalotto.h"

namespace forecast {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmKestrel>(ui::Instancing::Single);
    ui::RegisterForm<frmKestrel10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmKestrelSuperenalotto>(ui::Instancing::Single);
}

} // namespace forecast
