/*
 * Prints a search's results once per copy, with the restrictions, positions and column heads in
 * bold above the rows, which StampaRigaRisultato lays out one at a time.
 */
#include "stats/figures/StampaElencoRicerca.h"

#include "common/TestataRapporto.h"

namespace stats {

void StampaElencoRicerca(ui::Printer& p, const DatiRicercaNumeri& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        for (const std::string& r : common::RigheDiTesto(d.Restrizioni)) p.Print(r);
        if (!d.Posizioni.empty()) p.Print(d.Posizioni);
        p.Print();
        p.Tab(6);
        p.Print("   Data     Numeri  estratti   Ritardo  Ruota");
        p.Print();
        // Only the heading is bold; the next copy turns it on again.
        p.Font.Bold = false;
        for (std::size_t r = 0; r < d.Righe.size(); ++r) {
            StampaRigaRisultato(p, d, r);
            p.Print();
        }
        p.Print();
    }
}

} // namespace stats
