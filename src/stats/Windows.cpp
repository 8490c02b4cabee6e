#include "stats/Windows.h"

#include "ui/App.h"

// Frequenze
#include "stats/frmFrequenze.h"
// SpaziDeterminati
#include "stats/frmSpaziDeterminati.h"
// RitardoSincrono
#include "stats/frmRitardoSincrono.h"
// Ritardi
#include "stats/frmRitardi.h"
// Ambi
#include "stats/frmAmbi.h"

namespace stats {

void RegisterStatsWindows() {
    // Frequenze
    ui::RegisterForm<frmFrequenze>(ui::Instancing::Single);
    // SpaziDeterminati
    ui::RegisterForm<frmSpaziDeterminati>(ui::Instancing::Single);
    // RitardoSincrono
    ui::RegisterForm<frmRitardoSincrono>(ui::Instancing::Single);
    // Ritardi
    ui::RegisterForm<frmRitardi>(ui::Instancing::Single);
    // Ambi
    ui::RegisterForm<frmAmbi>(ui::Instancing::Single);
}

} // namespace stats
