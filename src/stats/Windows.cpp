#include "stats/Windows.h"

#include "ui/App.h"

// Ambi
#include "stats/frmAmbi.h"

namespace stats {

void RegisterStatsWindows() {
    // Ambi
    ui::RegisterForm<frmAmbi>(ui::Instancing::Single);
}

} // namespace stats
