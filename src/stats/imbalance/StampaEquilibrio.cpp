/*
 * Lays out one list in two forms: lines of text for a report, and pages sent to a printer. Both
 * take their column starts from PosizioniEquilibrio and set the data cells two characters right of
 * the headers, except in the first column. The report cuts its lines at a fixed width, while the
 * printout picks the orientation from the number of columns and leaves out those that start too
 * far right.
 */
#include "stats/imbalance/StampaEquilibrio.h"

#include "stats/shared/TestataRapporto.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

// Columns past this count get no position, and both outputs stop at the last position, so they are
// dropped from each.
constexpr std::size_t MaxColonneEquilibrio = 20;
constexpr std::size_t LarghezzaRapportoEquilibrio = 150;

// A line of the report: each text over the blanks from its column, cut at the line's end.
std::string RigaEquilibrio(const std::vector<std::size_t>& pos, const std::vector<std::string>& testi, int scarto) {
    std::string riga(LarghezzaRapportoEquilibrio, ' ');
    for (std::size_t k = 0; k < pos.size() && k < testi.size(); ++k)
        MettiInColonna(riga, k == 0 ? pos[0] : pos[k] + static_cast<std::size_t>(scarto), testi[k]);
    riga.resize(LarghezzaRapportoEquilibrio, ' ');
    return riga;
}

std::vector<std::string> TitoliEquilibrio(const ListaEquilibrio& l) {
    std::vector<std::string> t;
    for (const auto& c : l.Colonne) t.push_back(c.Titolo);
    return t;
}

// Centres on 100 characters whatever the orientation: a text of 40 starts at 30. A text too long
// to centre starts at 1.
int CentroEquilibrio(const std::string& s) {
    return std::max(1, static_cast<int>(std::nearbyint((100.0 - static_cast<double>(s.size())) / 2)));
}

} // namespace

// Each width is divided by 100 on its own and the remainder dropped, so widths of 750 and 1290 put
// the first three columns at 3, 10 and 22. A negative width counts as 0, which keeps the positions
// from going backwards.
std::vector<std::size_t> PosizioniEquilibrio(const std::vector<ColonnaEquilibrio>& colonne) {
    std::vector<std::size_t> pos;
    std::size_t p = 3;
    for (std::size_t k = 0; k < colonne.size() && k < MaxColonneEquilibrio; ++k) {
        pos.push_back(p);
        p += static_cast<std::size_t>(std::max(0, colonne[k].Larghezza) / 100);
    }
    return pos;
}

std::string NomeRapportoEquilibrio(const ListaEquilibrio& l) { return "Quintara Equilibrio instabile su " + l.Sigle; }

// The positions line keeps its place here even when it is empty, whereas the printout leaves it
// out.
std::vector<std::string> RapportoEquilibrio(const ListaEquilibrio& l) {
    const auto pos = PosizioniEquilibrio(l.Colonne);
    std::vector<std::string> out{Dieci, NomeRapportoEquilibrio(l), l.Descrizione, l.Posizioni};
    for (std::string& r : RigheDiTesto(l.Restrizioni)) out.push_back(std::move(r));
    out.push_back(Dieci);
    out.push_back(RigaEquilibrio(pos, TitoliEquilibrio(l), 0));
    out.push_back(Dieci);
    for (const auto& r : l.Righe) out.push_back(RigaEquilibrio(pos, r, 2));
    return out;
}

void StampaEquilibrio(ui::Printer& p, int copie, const ListaEquilibrio& l) {
    const auto pos = PosizioniEquilibrio(l.Colonne);
    const bool orizzontale = pos.size() >= 14;
    const std::size_t larghezza = orizzontale ? 140 : 100;
    const int righePagina = orizzontale ? 40 : 60;
    const std::string titolo = "Quintara - Equilibrio instabile su " + l.Sigle;
    const auto titoli = TitoliEquilibrio(l);
    p.SetOrientation(orizzontale ? ui::vbPRORLandscape : ui::vbPRORPortrait);
    // Only the columns that start inside the page are printed.
    auto riga = [&](const std::vector<std::string>& testi, int scarto) {
        for (std::size_t k = 0; k < pos.size() && k < testi.size(); ++k) {
            const std::size_t col = k == 0 ? pos[0] : pos[k] + static_cast<std::size_t>(scarto);
            // The test uses the position without the shift, so headers and cells stop at the same
            // column: 95 in portrait, 135 in landscape. Positions never decrease, so the first one
            // past the limit ends the row. The first column is always printed.
            if (k > 0 && pos[k] >= larghezza - 5) break;
            p.Tab(static_cast<int>(col));
            p.PrintInline(testi[k]);
        }
        p.Print();
    };
    // Sets the font again at every heading; bold covers the title lines only and is off before the
    // restrictions, the column headers and the rows.
    auto testata = [&] {
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.Font.Bold = true;
        p.Print();
        for (const std::string* s : {&titolo, &l.Descrizione, &l.Posizioni}) {
            // The comparison is of addresses, not texts: only the positions line is skipped when
            // empty, while an empty description still prints its line.
            if (s->empty() && s == &l.Posizioni) continue;
            p.Tab(CentroEquilibrio(*s));
            p.Print(*s);
        }
        p.Print();
        p.Font.Bold = false;
        for (const std::string& r : RigheDiTesto(l.Restrizioni)) p.Print(r);
        // The page number stays inside the printable width in either orientation.
        p.Tab(static_cast<int>(larghezza) - 12);
        p.Print("Pag. " + std::to_string(p.Page()));
        p.Print();
        riga(titoli, 0);
        p.Print();
    };
    int contate = 0;
    for (int copia = 1; copia <= copie; ++copia) {
        testata();
        for (const auto& r : l.Righe) {
            riga(r, 2);
            ++contate;
            // Breaks fall on a group's boundary: groups of pairs take three rows.
            if (contate >= righePagina && contate % 3 == 0) {
                // Counting from 0, the portrait limit of 60 breaks after 60 rows; the landscape
                // limit of 40 is no multiple of three, so the break waits for row 42.
                p.NewPage();
                testata();
                contate = 0;
            }
        }
    }
}

} // namespace stats
