#include "stats/Windows.h"

#include "ui/App.h"

// Frequenze
#include "stats/frmFrequenze.h"

namespace stats {

void RegisterStatsWindows() {
    // Frequenze
    ui::RegisterForm<frmFrequenze>(ui::Instancing::Single);
}

} // namespace stats
