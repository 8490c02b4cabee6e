#pragma once
// What the outputs of a number search window print, read from its controls when the
// output starts: the header (period, wheels, restrictions, positions, the grid's chosen
// numbers), the statistics panel and every row of the result list with its red cells.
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
    d.Estrazioni = f.lblNUmeroEstrazioni.Caption();
    const ui::ControlArray<ui::Label>* righe[] = {&f.lblestratti, &f.lblAmbi, &f.lblTerni, &f.lblQuaterne,
                                                  &f.lblCinquine};
    for (std::size_t k = 0; k < 5; ++k) {
        d.Statistiche[k][0] = f.Label8[static_cast<int>(k) + 1].Caption();
        for (int i = 0; i <= 3; ++i) d.Statistiche[k][static_cast<std::size_t>(i) + 1] = (*righe[k])[i].Caption();
    }
    for (int r = 1; r <= f.ListView1.Count(); ++r) {
        const ui::ListItem& v = f.ListView1.Item(r);
        d.Righe.push_back({v.Text(), v.SubItem(1), v.SubItem(2), v.SubItem(3), v.SubItem(4), v.SubItem(5), v.SubItem(6),
                           v.SubItem(7)});
        std::array<bool, 5> colpiti{};
        for (int i = 1; i <= 5; ++i)
            colpiti[static_cast<std::size_t>(i - 1)] =
                static_cast<std::size_t>(i) < v.cells.size() && v.cells[static_cast<std::size_t>(i)].Bold;
        d.Colpiti.push_back(colpiti);
        d.Progressivi.push_back(v.SubItem(8));
    }
}

} // namespace stats
