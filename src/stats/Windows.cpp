/*
 * Names the statistics windows to the form factory, with one RegisterForm call and one instancing
 * mode per class. Each class is a template argument, so its declaration has to come from one of
 * the headers above. The calls pass nothing to one another and no result is checked. Includes and
 * calls are grouped in a similar way but not in the same order everywhere, so look a window up by
 * its class name in both places.
 */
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
// SuperEnalotto and 10eLotto
#include "stats/formations/frmFormazioniClassiche10eLotto.h"
#include "stats/formations/frmFormazioniClassiche10eLottoOttNovDec.h"
#include "stats/games/frmAmbiSuperenalotto.h"
#include "stats/games/frmFrequenzeGioco.h"
#include "stats/games/frmPrecursoriSuperEnalotto.h"
#include "stats/games/frmRitMulti10eLotto.h"
#include "stats/games/frmRitardiGioco.h"
#include "stats/games/frmRitardoSincronoSuperEnalotto.h"
#include "stats/games/frmSestineSuperEnalotto.h"
#include "stats/games/frmTerniSuperEnalotto.h"
// Pairings and position statistics
#include "stats/pairings/frmAbbinamenti.h"
#include "stats/pairings/frmFreqPosDet.h"
#include "stats/pairings/frmRicercaNumeri10eLotto.h"
// Formations and terni statistics
#include "stats/terni/frmFormazioniClassiche.h"
#include "stats/terni/frmNumeriRipetuti.h"
#include "stats/terni/frmTerni.h"
#include "stats/terni/frmWizard.h"
#include "stats/terni/frmFormazioniAmbetto.h"
#include "stats/terni/frmWizardTerni.h"
// Analytic tables
#include "stats/tables/frmAmbataTabellone.h"
#include "stats/tables/frmAmbataTabelloneStorico.h"
#include "stats/tables/frmTabelloneClassico10eLotto.h"
#include "stats/tables/frmMaxStorici10eLotto.h"
#include "stats/tables/frmTabelloniAnalitici.h"
// Objective values, geometric figures, position delays
#include "stats/geometry/frmRilieviGeometrici.h"
#include "stats/geometry/frmRitPosizione.h"
#include "stats/geometry/frmValoriCredibili.h"
// Number searches
#include "stats/searches/frmGeneraTabellaRicercaNumeri.h"
#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "stats/searches/frmRicercaNumeriAmpia.h"
#include "stats/searches/frmRicercaNumeriPravello.h"
#include "stats/searches/frmTerzineAmbo.h"
// Formation delays
#include "stats/formationdelays/frmFormazioniAmbo.h"
#include "stats/formationdelays/frmFormazioniTerno.h"
// Figure search
#include "stats/figures/frmAmbataCicli.h"
#include "stats/figures/frmRicercaFigure.h"
#include "stats/figures/frmRicercaNumeri.h"
// Imbalance
#include "stats/imbalance/frmScompensati.h"
#include "stats/imbalance/frmScompensatiRaz.h"
#include "stats/imbalance/frmRitardiCaselle.h"
#include "stats/imbalance/frmEquilibrioInstabile.h"
#include "stats/imbalance/frmRitardiConsecutivi.h"

namespace stats {

// Adding a window takes two edits: its header among the includes and a call in this body.
// Forgetting the header breaks the build, while forgetting the call compiles and silently leaves
// the class out of this registration. Apart from frmAmbataTabelloneStorico and
// frmRicercaNumeriAmpia, the classes are registered as Single.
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
    // A separate class from frmRitFreAmbetti, with its own header, although both stand under one
    // heading.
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
    // The chart windows with a suffix are classes of their own, so the call for frmGrafico does
    // not cover them.
    ui::RegisterForm<frmGraficoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmGrafico10eLotto>(ui::Instancing::Single);
    // The chart window does not depend on this entry for its period dialog: FinestraGrafico builds
    // an instance itself, passes itself to the constructor and has the application adopt it. A
    // change to that constructor has to suit that use as well.
    ui::RegisterForm<frmFinestraEstrazionale>(ui::Instancing::Single);
    ui::RegisterForm<frmTessardi>(ui::Instancing::Single);
    // SuperEnalotto and 10eLotto
    ui::RegisterForm<frmRitardiSuperEnalotto>(ui::Instancing::Single);
    // No include is named after this class or after frmRitardiSuperEnalotto. Their declarations
    // arrive through a header with another name, so an include that looks unused may still be
    // needed here.
    ui::RegisterForm<frmRitardi10eLotto>(ui::Instancing::Single);
    // The same holds for this class and frmFrequenze10eLotto: neither has an include of its own
    // name.
    ui::RegisterForm<frmFrequenzeSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmFrequenze10eLotto>(ui::Instancing::Single);
    // Its header is in the games folder, not in the multilevel one with frmRitMulti and
    // frmRitMulti3.
    ui::RegisterForm<frmRitMulti10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmTerniSuperEnalotto>(ui::Instancing::Single);
    // The name has a lower-case e in Superenalotto, unlike its neighbours. C++ names are
    // case-sensitive, so the spelling has to stay as it is.
    ui::RegisterForm<frmAmbiSuperenalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmPrecursoriSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmSestineSuperEnalotto>(ui::Instancing::Single);
    // Not the same class as frmRitardoSincrono from the delays folder, so a change of mode for one
    // leaves the other as it is.
    ui::RegisterForm<frmRitardoSincronoSuperEnalotto>(ui::Instancing::Single);
    // No menu opens it: the script's "open" does.
    ui::RegisterForm<frmFormazioniClassiche10eLotto>(ui::Instancing::Single);
    // This name begins with the whole name of the class registered just before it, so a text
    // replacement of the shorter one also hits this line.
    ui::RegisterForm<frmFormazioniClassiche10eLottoOttNovDec>(ui::Instancing::Single);
    // Pairings and position statistics
    ui::RegisterForm<frmAbbinamenti>(ui::Instancing::Single);
    ui::RegisterForm<frmFreqPosDet>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeri10eLotto>(ui::Instancing::Single);
    // Formations and terni statistics
    ui::RegisterForm<frmFormazioniClassiche>(ui::Instancing::Single);
    ui::RegisterForm<frmTerni>(ui::Instancing::Single);
    ui::RegisterForm<frmNumeriRipetuti>(ui::Instancing::Single);
    // Analytic tables
    ui::RegisterForm<frmAmbataTabellone>(ui::Instancing::Single);
    // Differs in mode from frmAmbataTabellone, which is Single. Copying a neighbouring line for
    // this class would change its instancing.
    ui::RegisterForm<frmAmbataTabelloneStorico>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<frmTabelloneClassico10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmMaxStorici10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmTabelloniAnalitici>(ui::Instancing::Single);
    // Objective values, geometric figures, position delays
    ui::RegisterForm<frmValoriCredibili>(ui::Instancing::Single);
    ui::RegisterForm<frmRitPosizione>(ui::Instancing::Single);
    ui::RegisterForm<frmRilieviGeometrici>(ui::Instancing::Single);
    // Number searches
    ui::RegisterForm<frmRicercaNumeriAmpia>(ui::Instancing::NewPerOpen);
    // From here to the end of the group the mode is Single again; frmRicercaNumeriAmpia is the
    // exception among the searches.
    ui::RegisterForm<frmRicNumeriRuoteDistinte>(ui::Instancing::Single);
    ui::RegisterForm<frmGeneraTabellaRicercaNumeri>(ui::Instancing::Single);
    ui::RegisterForm<frmTerzineAmbo>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeriPravello>(ui::Instancing::Single);
    // Figure search
    ui::RegisterForm<frmRicercaFigure>(ui::Instancing::Single);
    // This class belongs to the figures folder. Others whose names start the same way come from
    // the pairings and searches folders and have their own calls.
    ui::RegisterForm<frmRicercaNumeri>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataCicli>(ui::Instancing::Single);
    // Formation delays
    ui::RegisterForm<frmFormazioniAmbo>(ui::Instancing::Single);
    // frmFormazioniAmbo and this class come from the formationdelays folder, while the similarly
    // named frmFormazioniAmbetto comes from the terni folder and is registered at the end.
    ui::RegisterForm<frmFormazioniTerno>(ui::Instancing::Single);
    // Imbalance
    ui::RegisterForm<frmScompensati>(ui::Instancing::Single);
    ui::RegisterForm<frmScompensatiRaz>(ui::Instancing::Single);
    // Belongs to the imbalance folder, as frmRitardiConsecutivi does, and not to the delays folder
    // that holds frmRitardi.
    ui::RegisterForm<frmRitardiCaselle>(ui::Instancing::Single);
    ui::RegisterForm<frmEquilibrioInstabile>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardiConsecutivi>(ui::Instancing::Single);
    // Greatest delay over wheel sets
    ui::RegisterForm<frmWizard>(ui::Instancing::Single);
    // The headers of this last group stand among the formations and terni includes, so the group
    // has no include block of its own.
    ui::RegisterForm<frmWizardTerni>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniAmbetto>(ui::Instancing::Single);
}

} // namespace stats
