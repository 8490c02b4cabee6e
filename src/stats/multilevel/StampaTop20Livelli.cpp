#include "stats/multilevel/StampaTop20Livelli.h"

#include "common/TestataRapporto.h"
#include "ui/Color.h"
#include "ui/Palette.h"
#include "vb/vb.h"

#include <cstddef>

namespace stats {

namespace {

const char* const Cornice = "*------------------------------------*";
const char* const TitoliTop20 = "| Liv.   Numeri     Ruote       Rit. |";
using ui::Rosso;

std::string Livello(const RigaTop20& r) { return vb::FormatText(vb::Trim(r.Livello), "@@"); }

void TestataPagina(ui::Printer& p, const std::string& titolo, int pagina) {
    p.Font.Bold = true;
    p.Print();
    p.Tab(3);
    p.Print(titolo);
    p.Print();
    p.Font.Bold = false;
    p.Tab(3);
    p.Print(std::string(Cornice) + "   P." + std::to_string(pagina));
    p.Tab(3);
    p.Print(TitoliTop20);
    p.Tab(3);
    p.Print(Cornice);
}

void StampaRiga(ui::Printer& p, const RigaTop20& r) {
    p.Tab(5);
    p.PrintInline(Livello(r));
    for (std::size_t k = 0; k < r.Numeri.size() && k < 3; ++k) {
        if (r.Numeri[k].empty()) continue;
        const bool evidenziato = k < r.Evidenziati.size() && r.Evidenziati[k];
        p.ForeColor = evidenziato ? Rosso : ui::vbBlack;
        p.Font.Bold = evidenziato;
        p.Tab(12 + 3 * static_cast<int>(k));
        p.PrintInline(r.Numeri[k]);
    }
    p.ForeColor = ui::vbBlack;
    p.Font.Bold = false;
    p.Tab(23);
    p.PrintInline(r.Ruote);
    p.Tab(34);
    p.Print(r.Ritardo);
}

} // namespace

std::string TitoloTop20(const std::string& data) { return "Quintara - Ritardo multilivello Top 10 al " + data; }

std::vector<std::string> RapportoTop20(const std::vector<RigaTop20>& righe, const std::string& data) {
    std::vector<std::string> out{common::Dieci, TitoloTop20(data), common::Dieci, Cornice,
                                 TitoliTop20,   Cornice,           common::Dieci};
    for (const RigaTop20& r : righe) {
        std::string riga(40, ' ');
        common::MettiInColonna(riga, 4, Livello(r));
        for (std::size_t k = 0; k < r.Numeri.size() && k < 3; ++k)
            common::MettiInColonna(riga, 10 + 3 * k, r.Numeri[k]);
        common::MettiInColonna(riga, 21, r.Ruote);
        common::MettiInColonna(riga, 32, r.Ritardo);
        out.push_back(riga);
    }
    return out;
}

void StampaTop20(ui::Printer& p, int copie, const std::vector<RigaTop20>& righe, const std::string& data) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    const std::string titolo = TitoloTop20(data);
    // Each copy opens a sheet of its own, numbered from 1; a page ends when the next row would
    // not fit, and the next page opens with the header and its own number.
    for (int copia = 0; copia < copie; ++copia) {
        if (copia > 0) p.NewPage();
        int pagina = 1;
        TestataPagina(p, titolo, pagina);
        ui::PageHeadingScope testataPagine(p, [&](ui::Printer&) { TestataPagina(p, titolo, ++pagina); });
        for (const RigaTop20& r : righe) StampaRiga(p, r);
    }
}

} // namespace stats
