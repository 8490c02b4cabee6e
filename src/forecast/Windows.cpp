/*
 * Tells the form factory which window classes the forecasting methods have and under which
 * instancing each is to be opened. One function makes all the calls, in blocks that follow the
 * order of the include blocks. Each call is a template on the window's class, so an included
 * header has to declare that class: a new window needs both its include and its line in the
 * function. Three windows are registered as NewPerOpen and the others as Single.
 */
#include "forecast/Windows.h"

#include "ui/App.h"

// Precursori
#include "forecast/ambata/frmPrecursori.h"
// PrecursoriExt
#include "forecast/ambata/frmPrecursoriExt.h"
// PrevisioneAmbate
#include "forecast/ambata/frmPrevisioneAmbate.h"
// AmbataFasce
#include "forecast/ambata/frmAmbataFasce.h"
// AmbataFormazioni
#include "forecast/ambata/frmAmbataFormazioni.h"
// AmbataFrequenze
#include "forecast/ambata/frmAmbataFrequenze.h"
// AmbataRitardi
#include "forecast/ambatadelays/frmAmbataRitardi.h"
// AmbataSortiECicli
#include "forecast/cyclic/frmAmbataSortiECicli.h"
// Kestrel
#include "forecast/scoring/frmKestrel.h"
#include "forecast/scoring/frmKestrel10eLotto.h"
#include "forecast/scoring/frmKestrelSuperenalotto.h"
// MetodoRiFre
#include "forecast/methods/frmMetodoRiFre.h"
// AmmortizzatoriRitardo
#include "forecast/methods/frmAmmortizzatoriRitardo.h"
// PrevisioneTerni, PrevisioneAmbi
#include "forecast/methods/FinestraFormazioni.h"
// Statistica3per1
#include "forecast/named/frmGrafico3Per1.h"
#include "forecast/named/frmStatistica3per1.h"
// Aurelan
#include "forecast/isotopy/frmAurelan.h"
#include "forecast/isotopy/frmElaborazioni1.h"
#include "forecast/isotopy/frmElaborazioni2.h"
#include "forecast/isotopy/frmHelp.h"
#include "forecast/isotopy/frmIsotopiaAmbica.h"
#include "forecast/isotopy/frmIsotopiaInDistanza2.h"
#include "forecast/isotopy/frmMarkers.h"
#include "forecast/isotopy/frmSciaNumerica.h"
#include "forecast/isotopy/frmTerminator2.h"
// Trevanza
#include "forecast/repetitions/frmTrevanza.h"
// Morvela, CapogiocoAbbinamenti
#include "forecast/pairingsearch/frmCapogiocoAbbinamenti.h"
#include "forecast/pairingsearch/frmMorvela.h"
#include "forecast/pairingsearch/frmVisualizzaEstrazScelte.h"
// Quarnel
#include "forecast/formationtables/frmConvergenze.h"
#include "forecast/formationtables/frmPresenze.h"
#include "forecast/formationtables/frmPrevisioneAmbiQuarnel.h"
#include "forecast/formationtables/frmQuadrature.h"
#include "forecast/formationtables/frmQuarnel.h"
#include "forecast/formationtables/frmTabella90.h"
// Vantesi3
#include "forecast/named/frmVantesi3.h"
// AmbataTempiAttesa
#include "forecast/named/frmAmbataTempiAttesa.h"
// Piramide
#include "forecast/named/frmPiramide.h"
// CapogiocoOrbelli
#include "forecast/named/frmCapogiocoOrbelli.h"
// NumeriSimpatici, SommeSpia, Spia
#include "forecast/spies/FinestraSimpatici.h"
#include "forecast/spies/frmSommeSpia.h"
#include "forecast/spies/frmSpia.h"
// FernoVask
#include "forecast/spymethod/frmFernoVask.h"
#include "forecast/spymethod/frmFernoVaskDettagli.h"
// MetodoBrenvoli
#include "forecast/monthlycycle/frmMetodoBrenvoli.h"
// Strivon
#include "forecast/spyalgorithms/frmCapoAbbinamentiStrivon.h"
#include "forecast/spyalgorithms/frmReportStrivon.h"
#include "forecast/spyalgorithms/frmStrivon.h"

namespace forecast {

// The calls are unconditional and hand over no text: the factory is given just the class and the
// instancing, so anything else it needs has to come from the class itself.
void RegisterForecastWindows() {
    // Precursori
    ui::RegisterForm<frmPrecursori>(ui::Instancing::Single);
    // No include bears this class's name. It arrives through another of the headers, so an include
    // that seems to serve one window may serve two.
    ui::RegisterForm<frmPrecursori10eLotto>(ui::Instancing::Single);
    // PrecursoriExt
    ui::RegisterForm<frmPrecursoriExt>(ui::Instancing::Single);
    // A type of its own, so the line for frmPrecursoriExt does not cover it: the template is
    // instantiated once for each class.
    ui::RegisterForm<frmPrecursoriExtSuper>(ui::Instancing::Single);
    // PrevisioneAmbate
    ui::RegisterForm<frmPrevisioneAmbate>(ui::Instancing::Single);
    // AmbataFasce
    ui::RegisterForm<frmAmbataFasce>(ui::Instancing::Single);
    // AmbataFormazioni
    ui::RegisterForm<frmAmbataFormazioni>(ui::Instancing::Single);
    // AmbataFrequenze
    ui::RegisterForm<frmAmbataFrequenze>(ui::Instancing::Single);
    // AmbataRitardi
    ui::RegisterForm<frmAmbataRitardi>(ui::Instancing::Single);
    // AmbataSortiECicli
    ui::RegisterForm<frmAmbataSortiECicli>(ui::Instancing::Single);
    // Kestrel
    ui::RegisterForm<frmKestrel>(ui::Instancing::Single);
    ui::RegisterForm<frmKestrel10eLotto>(ui::Instancing::Single);
    // The three Kestrel windows are separate types with a header each; a window for another game
    // would need its own include and line.
    ui::RegisterForm<frmKestrelSuperenalotto>(ui::Instancing::Single);
    // MetodoRiFre
    ui::RegisterForm<frmMetodoRiFre>(ui::Instancing::Single);
    // AmmortizzatoriRitardo
    ui::RegisterForm<frmAmmortizzatoriRitardo>(ui::Instancing::Single);
    // PrevisioneTerni, PrevisioneAmbi
    ui::RegisterForm<frmPrevisioneTerni>(ui::Instancing::Single);
    // Both formation windows rest on FinestraFormazioni.h, the one include under their heading.
    ui::RegisterForm<frmPrevisioneAmbi>(ui::Instancing::Single);
    // Statistica3per1
    ui::RegisterForm<named::frmStatistica3per1>(ui::Instancing::Single);
    // The qualifier is looked up from inside forecast, so this is
    // forecast::named::frmGrafico3Per1; without it the name would not be found.
    ui::RegisterForm<named::frmGrafico3Per1>(ui::Instancing::Single);
    // Aurelan
    ui::RegisterForm<isotopy::frmAurelan>(ui::Instancing::Single);
    // Names as general as frmHelp and frmMarkers are kept apart from those of other areas only by
    // the isotopy qualifier.
    ui::RegisterForm<isotopy::frmHelp>(ui::Instancing::Single);
    ui::RegisterForm<isotopy::frmElaborazioni1>(ui::Instancing::Single);
    ui::RegisterForm<isotopy::frmElaborazioni2>(ui::Instancing::Single);
    ui::RegisterForm<isotopy::frmIsotopiaAmbica>(ui::Instancing::Single);
    ui::RegisterForm<isotopy::frmIsotopiaInDistanza2>(ui::Instancing::Single);
    ui::RegisterForm<isotopy::frmMarkers>(ui::Instancing::Single);
    ui::RegisterForm<isotopy::frmSciaNumerica>(ui::Instancing::Single);
    ui::RegisterForm<isotopy::frmTerminator2>(ui::Instancing::Single);
    // Trevanza
    ui::RegisterForm<frmTrevanza>(ui::Instancing::Single);
    // Morvela, CapogiocoAbbinamenti
    ui::RegisterForm<pairingsearch::frmMorvela>(ui::Instancing::NewPerOpen);
    // NewPerOpen like frmMorvela, so code that looks for the window of this class must not count
    // on there being just one.
    ui::RegisterForm<pairingsearch::frmVisualizzaEstrazScelte>(ui::Instancing::NewPerOpen);
    // Single, unlike the two windows before it from the same namespace: the instancing is chosen
    // for each window and not for a folder, so check it when copying a line.
    ui::RegisterForm<pairingsearch::frmCapogiocoAbbinamenti>(ui::Instancing::Single);
    // Quarnel
    ui::RegisterForm<frmQuarnel>(ui::Instancing::Single);
    // The Quarnel windows stand directly in forecast, although their headers are in the
    // formationtables folder, so they take no qualifier.
    ui::RegisterForm<frmTabella90>(ui::Instancing::Single);
    ui::RegisterForm<frmPresenze>(ui::Instancing::Single);
    // The suffix matters: frmPrevisioneAmbi is already a class of this same namespace, and two
    // classes of one name there would clash.
    ui::RegisterForm<frmPrevisioneAmbiQuarnel>(ui::Instancing::Single);
    ui::RegisterForm<frmQuadrature>(ui::Instancing::Single);
    ui::RegisterForm<frmConvergenze>(ui::Instancing::Single);
    // Vantesi3
    ui::RegisterForm<named::frmVantesi3>(ui::Instancing::Single);
    // AmbataTempiAttesa
    ui::RegisterForm<named::frmAmbataTempiAttesa>(ui::Instancing::Single);
    // Piramide
    ui::RegisterForm<named::frmPiramide>(ui::Instancing::Single);
    // Has no include of its own name either; the heading lists frmPiramide.h alone.
    ui::RegisterForm<named::frmVediPiramide>(ui::Instancing::Single);
    // CapogiocoOrbelli
    ui::RegisterForm<named::frmCapogiocoOrbelli>(ui::Instancing::Single);
    // NumeriSimpatici, SommeSpia, Spia
    ui::RegisterForm<spie::frmNumeriSimpatici>(ui::Instancing::Single);
    // This window and the SuperEnalotto one are types of their own beside frmNumeriSimpatici, with
    // FinestraSimpatici.h as the include they share. The namespace is spie, while the folder is
    // spies.
    ui::RegisterForm<spie::frmNumeriSimpatici10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<spie::frmNumeriSimpaticiSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<spie::frmSommeSpia>(ui::Instancing::Single);
    ui::RegisterForm<spie::frmSpia>(ui::Instancing::Single);
    // FernoVask
    ui::RegisterForm<metodospia::frmFernoVask>(ui::Instancing::Single);
    // The namespace here is metodospia, not the spie of the block before, and the folder is
    // spymethod.
    ui::RegisterForm<metodospia::frmFernoVaskDettagli>(ui::Instancing::Single);
    // MetodoBrenvoli
    ui::RegisterForm<brenvoli::frmMetodoBrenvoli>(ui::Instancing::Single);
    // Strivon
    ui::RegisterForm<strivon::frmStrivon>(ui::Instancing::Single);
    // The one window of the Strivon block that is NewPerOpen; the other three are Single.
    ui::RegisterForm<strivon::frmCapoAbbinamentiStrivon>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<strivon::frmReportStrivon>(ui::Instancing::Single);
    // No include is named after this class, so the Strivon headers cannot be trimmed by file name
    // alone.
    ui::RegisterForm<strivon::frmDettaglioStrivon>(ui::Instancing::Single);
}

} // namespace forecast
