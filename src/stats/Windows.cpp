#include "stats/Windows.h"

#include "ui/App.h"

// Frequenze
#include "stats/delays/frmFrequenze.h"
// SpaziDeterminati
#include "stats/delays/frmSpaziDeterminati.h"
// RitardoSincrono
#include "stats/delays/frmRitardoSincrono.h"
// Ritardi
#include "stats/delays/frmRitardi.h"
// Ambi
#include "stats/delays/frmAmbi.h"
// Ambetti
#include "stats/delays/frmAmbetti.h"
#include "stats/delays/frmRitFreAmbetti.h"
// RitMulti3Top10 (opened by the multilevel delays calculation, not by a menu)
#include "stats/multilevel/frmRitMulti3Top10.h"
// RitPosDet
#include "stats/multilevel/frmRitPosDet.h"
// RitPosAmbi
#include "stats/multilevel/frmRitPosAmbi.h"
// RitMulti
#include "stats/multilevel/frmRitMulti.h"
// RitMulti3
#include "stats/multilevel/frmRitMulti3.h"
// Pairings and position statistics
#include "stats/pairings/frmAbbinamenti.h"
#include "stats/pairings/frmFreqPosDet.h"
#include "stats/pairings/frmRicercaNumeri10eLotto.h"
// Formations and terni statistics
#include "stats/terni/frmFormazioniClassiche.h"
#include "stats/terni/frmNumeriRipetuti.h"
#include "stats/terni/frmTerni.h"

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
    // RitMulti3Top10 (opened by the multilevel delays calculation, not by a menu)
    ui::RegisterForm<frmRitMulti3Top10>(ui::Instancing::Single);
    // RitPosDet
    ui::RegisterForm<frmRitPosDet>(ui::Instancing::Single);
    // RitPosAmbi
    ui::RegisterForm<frmRitPosAmbi>(ui::Instancing::Single);
    // RitMulti
    ui::RegisterForm<frmRitMulti>(ui::Instancing::Single);
    // RitMulti3
    ui::RegisterForm<frmRitMulti3>(ui::Instancing::Single);
    // Pairings and position statistics
    ui::RegisterForm<frmAbbinamenti>(ui::Instancing::Single);
    ui::RegisterForm<frmFreqPosDet>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeri10eLotto>(ui::Instancing::Single);
    // Formations and terni statistics
    ui::RegisterForm<frmFormazioniClassiche>(ui::Instancing::Single);
    ui::RegisterForm<frmTerni>(ui::Instancing::Single);
    ui::RegisterForm<frmNumeriRipetuti>(ui::Instancing::Single);
}

} // namespace stats
