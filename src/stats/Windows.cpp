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
// Ambetti
#include "stats/frmAmbetti.h"
#include "stats/frmRitFreAmbetti.h"
// RitMulti3
#include "stats/frmRitMulti3.h"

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
    // Ambetti
    ui::RegisterForm<frmRitFreAmbetti>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbetti>(ui::Instancing::Single);
    // RitMulti3
    ui::RegisterForm<frmRitMulti3>(ui::Instancing::Single);
}

} // namespace stats
