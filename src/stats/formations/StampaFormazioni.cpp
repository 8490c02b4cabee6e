/*
 * Lays out the same shown rows twice, as text lines for the report and as calls to the printer,
 * with the three heading texts built by shared helpers so that both outputs word them alike. The
 * report writes over blank lines of 80 characters by column, while the printout moves by tabs and
 * changes the font as it goes.
 */
#include "stats/formations/StampaFormazioni.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

std::string TitoloFormazioni(const FormazioniMostrate& m) { return "Quintara - Formazioni classiche " + m.Gioco; }
std::string RicercaFormazioni(const FormazioniMostrate& m) {
    return "Ricerca di " + m.Ricerca + " - Sorte ricercata : " + m.Sorte;
}
std::string PeriodoFormazioni(const FormazioniMostrate& m) { return "Dal " + m.DataDa + " al " + m.DataA; }

// The text over the line from column da (from 1), cut at column 80.
void Scrivi(std::string& riga, std::size_t da, const std::string& testo) {
    // da must be at least 1, as da - 1 is unsigned. Both lengths are limited to the room left, so
    // the line keeps its length: 50 characters from column 36 are cut to 45.
    if (da > riga.size()) return;
    riga.replace(da - 1, std::min(testo.size(), riga.size() - (da - 1)), testo.substr(0, riga.size() - (da - 1)));
}

} // namespace

std::vector<std::string> RapportoFormazioni(const FormazioniMostrate& m) {
    std::vector<std::string> righe{
        common::Dieci, vb::Centrato(TitoloFormazioni(m)),   common::Dieci, vb::Centrato(RicercaFormazioni(m)),
        common::Dieci, vb::Centrato(PeriodoFormazioni(m)), common::Dieci};
    std::string titoli(80, ' ');
    const std::size_t colonne[4] = {3, 36, 49, 64};
    for (std::size_t i = 0; i < 4; ++i) Scrivi(titoli, colonne[i], m.Colonne[i]);
    righe.push_back(titoli);
    righe.push_back(common::Dieci);
    for (const auto& r : m.Righe) {
        std::string riga(80, ' ');
        // Ten numbers take 29 characters, columns 3 to 31, and so end before the first cell at 36.
        // A longer text would be overwritten by the cells, which are written after it.
        Scrivi(riga, 3, r.Testo);
        const std::size_t celle[3] = {36, 52, 67};
        // Padding to four characters lines the figures up on their last digit, at columns 39, 55
        // and 70.
        for (std::size_t i = 0; i < 3; ++i) Scrivi(riga, celle[i], vb::ADestra(r.Celle[i], 4));
        righe.push_back(riga);
    }
    righe.push_back(common::Dieci);
    return righe;
}

void StampaFormazioni(ui::Printer& p, int copie, const FormazioniMostrate& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    // Each copy is laid out in full again, and a count of zero or less prints nothing.
    for (int copia = 0; copia < copie; ++copia) {
        common::StampaCentrata(p, TitoloFormazioni(m));
        common::StampaCentrata(p, RicercaFormazioni(m));
        p.Font.Bold = true;
        common::StampaCentrata(p, PeriodoFormazioni(m));
        p.Font.Bold = false;
        p.Print();
        const int colonne[4] = {3, 36, 49, 64};
        for (int i = 0; i < 4; ++i) {
            p.Tab(colonne[i]);
            p.PrintInline(m.Colonne[static_cast<std::size_t>(i)]);
        }
        p.Print();
        // An empty line under the headings; the first row's own line end gives a second one.
        p.Print();
        for (const auto& r : m.Righe) {
            // Each row begins by ending the line before it and leaves its own open.
            p.Print();
            // A long list goes on to the next page, as the printer turns it, before a row
            // would pass the bottom.
            p.Tab(3);
            p.PrintInline(r.Testo);
            const int celle[3] = {37, 52, 67};
            for (std::size_t i = 0; i < 3; ++i) {
                // Weight is set cell by cell, then cleared after the last one so that the next
                // row's text is not bold.
                p.Font.Bold = r.Grassetto[i];
                p.Tab(celle[i]);
                p.PrintInline(vb::ADestra(r.Celle[i], 4));
            }
            p.Font.Bold = false;
        }
        // Ends the line the last row left open before the page is turned.
        p.Print();
        p.NewPage();
    }
}

} // namespace stats
