#include "stats/Windows.h"

#include "ui/App.h"

// Ambetti
#include "stats/frmAmbetti.h"
#include "stats/frmRitFreAmbetti.h"

namespace stats {

void RegisterStatsWindows() {
    // Ambetti
    ui::RegisterForm<frmRitFreAmbetti>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbetti>(ui::Instancing::Single);
}

} // namespace stats
