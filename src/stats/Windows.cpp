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
// Charts
#include "stats/charts/frmFinestraEstrazionale.h"
#include "stats/charts/frmGrafico.h"
#include "stats/charts/frmGrafico10eLotto.h"
#include "stats/charts/frmGraficoSuper.h"
#include "stats/charts/frmTessardi.h"
// Imbalance
#include "stats/imbalance/frmScompensati.h"
#include "stats/imbalance/frmScompensatiRaz.h"
#include "stats/imbalance/frmRitardiCaselle.h"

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
    // Charts
    ui::RegisterForm<frmGrafico>(ui::Instancing::Single);
    ui::RegisterForm<frmGraficoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmGrafico10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmFinestraEstrazionale>(ui::Instancing::Single);
    ui::RegisterForm<frmTessardi>(ui::Instancing::Single);
    // Imbalance
    ui::RegisterForm<frmScompensati>(ui::Instancing::Single);
    ui::RegisterForm<frmScompensatiRaz>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardiCaselle>(ui::Instancing::Single);
}

} // namespace stats
