/*
 * Writes the draws in m.Righe as a table, either as lines of 80 columns or on numbered sheets.
 * Titolo1 and Titolo2 serve both forms; on paper they stand on a copy's first sheet only, while
 * TestataSestine, with the page number and the column titles, opens the later sheets too.
 * RapportoSestine and StampaSestine each hold their own column positions, so a change of layout
 * has to be made in both.
 */
#include "stats/games/StampaSestine.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

const std::string UgualiSestine = "===================================================================";
const std::string TitoliSestine = "|    DATA    |      N U M E R I       | JOLLY | SUPERSTAR | SOMMA |";

std::string Titolo1(const SestineMostrate& m) {
    return "Quintara - Sestine vincenti Superenalotto dal " + m.DataDa + " al " + m.DataA;
}
// With no month filter ten blanks hold the line's place, so the table starts at the same height
// either way.
std::string Titolo2(const SestineMostrate& m) { return m.Mese.empty() ? std::string(10, ' ') : "Solo mese di " + m.Mese; }

void TestataSestine(ui::Printer& p, int pagina) {
    p.Print();
    p.Tab(62);
    p.Print("Pag." + std::to_string(pagina));
    p.Print();
    for (const std::string* r : {&UgualiSestine, &TitoliSestine, &UgualiSestine}) {
        p.Tab(6);
        p.Print(*r);
    }
    p.Print();
}

} // namespace

std::vector<std::string> RapportoSestine(const SestineMostrate& m) {
    std::vector<std::string> righe{
        common::Dieci,           vb::Centrato(Titolo1(m)), vb::Centrato(Titolo2(m)), common::Dieci,
        "     " + UgualiSestine, "     " + TitoliSestine,  "     " + UgualiSestine,  common::Dieci};
    for (const auto& r : m.Righe) {
        std::string riga(80, ' ');
        common::MettiInColonna(riga, 9, r[0]);
        // The six numbers start at columns 22, 25, 28, 31, 34 and 37, two digits and a blank each.
        for (std::size_t i = 1; i <= 6; ++i) common::MettiInColonna(riga, 3 * i + 19, vb::ADestra(r[i], 2));
        common::MettiInColonna(riga, 48, vb::ADestra(r[7], 2));
        common::MettiInColonna(riga, 58, vb::ADestra(r[8], 2));
        common::MettiInColonna(riga, 67, vb::ADestra(r[9], 3));
        righe.push_back(riga);
    }
    return righe;
}

void StampaSestine(ui::Printer& p, int copie, const SestineMostrate& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    for (int copia = 0; copia < copie; ++copia) {
        // Parts a copy from the one before it; the first has none before it, so no blank sheet is
        // asked for.
        if (copia > 0) p.NewPage();
        p.Font.Bold = false;
        p.Print();
        common::StampaCentrata(p, Titolo1(m));
        common::StampaCentrata(p, Titolo2(m));
        TestataSestine(p, 1);
        // The sheet holds 51 rows when they fit under its heading, else what fits; every sheet
        // opens with the heading and its number within the copy.
        common::RigheContate contate(p, 51, [&](int pagina) { TestataSestine(p, pagina); });
        for (std::size_t n = 0; n < m.Righe.size(); ++n) {
            const auto& r = m.Righe[n];
            p.Tab(8);
            p.PrintInline(r[0]);
            for (std::size_t i = 1; i <= 6; ++i) {
                p.Tab(static_cast<int>(3 * i + 18));
                p.PrintInline(vb::ADestra(r[i], 2));
            }
            p.Tab(48);
            p.PrintInline(vb::ADestra(r[7], 2));
            p.Tab(58);
            p.PrintInline(vb::ADestra(r[8], 2));
            p.Tab(67);
            p.Print(vb::ADestra(r[9], 3));
            // Comes after the Print that ends the row, since a new heading may follow; the flag is
            // false for the last row only. With no rows the loop is skipped and the heading stands
            // alone.
            contate.DopoRiga(n + 1 < m.Righe.size());
        }
    }
}

} // namespace stats
