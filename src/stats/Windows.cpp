#include "stats/Windows.h"

#include "ui/App.h"

// SpaziDeterminati
#include "stats/frmSpaziDeterminati.h"

namespace stats {

void RegisterStatsWindows() {
    // SpaziDeterminati
    ui::RegisterForm<frmSpaziDeterminati>(ui::Instancing::Single);
}

} // namespace stats
