/*
 * The constructor hands the shared table window its caption and the Super variant, while
 * TitoloStampa splits the printed heading so that "SuperEnalotto" lands in the bold field.
 */
#include "rational/probtables/frmGeneraTabellaSuper.h"

#include "stats/searches/TabellaRicercaNumeri.h"

namespace rational::probtables {

frmGeneraTabellaSuper::frmGeneraTabellaSuper()
    : FinestraTabella(FormName, "Tabella probabilistica decine SuperEnalotto", Variante::Super) {}

void frmGeneraTabellaSuper::TitoloStampa(stats::DatiStampaTabellaRicerca& d) const {
    d.Titolo = "Tabella probabilistica decine ";
    d.TitoloGrassetto = "SuperEnalotto";
}

} // namespace rational::probtables
