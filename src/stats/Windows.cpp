#include "stats/Windows.h"

#include "ui/App.h"

// Ritardi
#include "stats/frmRitardi.h"

namespace stats {

void RegisterStatsWindows() {
    // Ritardi
    ui::RegisterForm<frmRitardi>(ui::Instancing::Single);
}

} // namespace stats
