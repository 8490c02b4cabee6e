#include "stats/figures/StampaElencoRicerca.h"

#include "stats/shared/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

void StampaElencoRicerca(ui::Printer& p, const DatiRicercaNumeri& d, int copie) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Print();
        p.Font.Bold = true;
        for (const std::string& r : RigheDiTesto(d.Restrizioni)) p.Print(r);
        if (!d.Posizioni.empty()) p.Print(d.Posizioni);
        p.Print();
        p.Tab(6);
        p.Print("   Data     Numeri  estratti   Ritardo  Ruota");
        p.Print();
        p.Font.Bold = false;
        for (std::size_t r = 0; r < d.Righe.size(); ++r) {
            const auto& riga = d.Righe[r];
            p.Font.Bold = true;
            p.Tab(6);
            p.PrintInline(vb::Trim(riga[0]));
            for (std::size_t i = 1; i <= 5; ++i) {
                p.Font.Bold = r < d.Colpiti.size() && d.Colpiti[r][i - 1];
                p.Tab(static_cast<int>(3 * i + 16));
                p.PrintInline(vb::ADestra(vb::Trim(riga[i]), 2));
            }
            p.Font.Bold = false;
            p.Tab(39);
            p.PrintInline(vb::ADestra(vb::Trim(riga[6]), 4));
            p.Tab(46);
            p.Print(vb::Trim(riga[7]));
        }
        p.Print();
    }
}

} // namespace stats
