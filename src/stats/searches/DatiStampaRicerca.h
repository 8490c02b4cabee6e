#pragma once
// What the outputs of a number search window print, read from its controls when the
// output starts: the header (period, wheels, restrictions, positions, the grid's chosen
// numbers), the statistics panel, and the result list's rows in its current order.
#include "common/RapportoTesto.h"
#include "common/modSettaggi.h"
#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/StampaRicercaNumeri.h"
#include "stats/shared/ControlliComuni.h"
#include "ui/Constants.h"
#include "vb/vb.h"

namespace stats {

// F is a search window with the controls of the number searches.
template <class F> void LeggiDatiStampa(F& f, DatiRicercaNumeri& d) {
    d.DataOra = common::DataOraTitolo();
    d.Dal = vb::FormatData(f.DTPickerDa.Value());
    d.Al = vb::FormatData(f.DTPickerA.Value());
    d.Tutte = f.chkRuota[0].Value() == ui::vbChecked;
    if (!d.Tutte) d.Ruote = SigleRuoteSpuntate(f.chkRuota);
    d.Restrizioni = common::DescrizioneRestrizioni(false);
    d.Posizioni = common::DescrizionePosizioniDeterminate(f);
    d.Numeri = CelleScelte(f.lblTabella, 90);
    d.EtichettaEstrazioni = f.Label8[0].Caption();
    d.Estrazioni = f.Statistiche.Estrazioni;
    for (std::size_t k = 0; k < 5; ++k) {
        d.Statistiche[k][0] = f.Label8[static_cast<int>(k) + 1].Caption();
        for (std::size_t i = 0; i <= 3; ++i) d.Statistiche[k][i + 1] = f.Statistiche.Valori[k + 1][i];
    }
    MettiRigheElenco(f.ListView1, f.RigheElenco, d);
}

} // namespace stats
