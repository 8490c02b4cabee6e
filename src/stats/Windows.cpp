#include "stats/Windows.h"

#include "ui/App.h"

// RitardoSincrono
#include "stats/frmRitardoSincrono.h"

namespace stats {

void RegisterStatsWindows() {
    // RitardoSincrono
    ui::RegisterForm<frmRitardoSincrono>(ui::Instancing::Single);
}

} // namespace stats
