#include "forecast/Windows.h"

#include "ui/App.h"

// Kestrel
#include "forecast/scoring/frmKestrel.h"
#include "forecast/scoring/frmKestrel10eLotto.h"
#include "forecast/scoring/frmKestrelSuperenalotto.h"

namespace forecast {

void RegisterForecastWindows() {
    // Kestrel
    ui::RegisterForm<frmKestrel>(ui::Instancing::Single);
    ui::RegisterForm<frmKestrel10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmKestrelSuperenalotto>(ui::Instancing::Single);
}

} // namespace forecast
