/*
 * Lays out the imbalance table as text lines, either one block of up to 10 groups or two blocks of
 * 45 numbers side by side. RigheTabella builds the rows for both the report and the printout, and
 * TitoliScompensati gives both their titles. The report returns the rows at full width, while the
 * printout cuts their trailing blanks and places the headings with tabs. The column lists given to
 * RigheTabella must therefore match the place where each caller puts its heading.
 */
#include "stats/imbalance/StampaScompensati.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

// The group frame is 51 characters wide and its second star is in column 17, where TitoliGruppi
// starts. Changing a width here means changing the cell columns and tabs below as well.
const char* const RigaGruppi = "*---------------*-----------*---------*-----------*";
const char* const TitoliGruppi = "| Frequenza | Ritardo | Scompenso |";
const char* const RigaNumeri =
    "*--------*-----------*---------*-----------*-*--------*-----------*---------*-----------*";
const char* const TitoliNumeri =
    "| Numero | Frequenza | Ritardo | Scompenso | | Numero | Frequenza | Ritardo | Scompenso |";
constexpr std::size_t LarghezzaRiga = 95;
constexpr int RigheNumeri = 45, RigheGruppi = 10;

// The cells of a row laid over blanks from the given columns; a cell never lengthens the
// line, and the next cell overwrites what a long one ran into.
void Celle(std::string& riga, const RigaScompensoMostrata& r, const std::array<std::size_t, 4>& colonne) {
    for (std::size_t i = 0; i < 4; ++i) common::MettiInColonna(riga, colonne[i], r[i]);
    riga.resize(LarghezzaRiga, ' ');
}

// The table's row lines without their leading blanks cut: 10 for groups, 45 for numbers.
std::vector<std::string> RigheTabella(bool gruppi, const std::vector<RigaScompensoMostrata>& righe,
                                      const std::array<std::size_t, 4>& primo,
                                      const std::array<std::size_t, 4>& secondo) {
    std::vector<std::string> out;
    const int quante = gruppi ? RigheGruppi : RigheNumeri;
    for (int i = 0; i < quante; ++i) {
        std::string riga(LarghezzaRiga, ' ');
        // Row i shares its line with row i + 45: the first line holds rows 0 and 45, the last one
        // rows 44 and 89. A missing row leaves its half blank, so the number of lines does not
        // depend on the list.
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(i + RigheNumeri);
        if (a < righe.size()) Celle(riga, righe[a], primo);
        if (!gruppi && b < righe.size()) Celle(riga, righe[b], secondo);
        out.push_back(riga);
    }
    return out;
}

// The titles are centred on a width of 90, and the lower bound of 1 keeps the tab on the line
// whatever the centring gives.
int ColonnaCentrata90(const std::string& s) { return std::max(1, vb::RientroCentrato(s, 90)); }

} // namespace

std::array<std::string, 2> TitoliScompensati(const IntestazioneScompensati& t) {
    return {"Quintara - Scompenso " + t.Formazione + " su " + t.Ruota + " al " + t.Data,
            t.Cicli + " cicli da " + t.Estrazioni + " estrazioni"};
}

std::string NomeRapportoScompensati(const std::string& sigla) { return "Scompensati_" + sigla + ".txt"; }

std::vector<std::string> RapportoScompensati(const IntestazioneScompensati& t,
                                             const std::vector<RigaScompensoMostrata>& righe) {
    const auto titoli = TitoliScompensati(t);
    std::vector<std::string> out{common::Dieci, titoli[0], titoli[1], common::Dieci};
    if (t.Gruppi) {
        std::string intestazione(51, ' ');
        common::MettiInColonna(intestazione, 1, "| ");
        common::MettiInColonna(intestazione, 3, t.Formazione);
        common::MettiInColonna(intestazione, 17, TitoliGruppi);
        out.insert(out.end(), {RigaGruppi, intestazione, RigaGruppi});
    } else {
        out.insert(out.end(), {RigaNumeri, TitoliNumeri, RigaNumeri});
    }
    out.push_back(common::Dieci);
    // The second block's columns are the first block's plus 45, for example 4 + 45 = 49. Groups
    // receive them too but do not use them.
    for (std::string& r : RigheTabella(t.Gruppi, righe, t.Gruppi ? std::array<std::size_t, 4>{3, 23, 33, 45}
                                                                   : std::array<std::size_t, 4>{4, 16, 26, 36},
                                       {49, 61, 71, 81}))
        out.push_back(std::move(r));
    return out;
}

void StampaScompensati(ui::Printer& p, int copie, const IntestazioneScompensati& t,
                       const std::vector<RigaScompensoMostrata>& righe) {
    const auto titoli = TitoliScompensati(t);
    // The group columns are the report's plus 14, because the printed frame starts at tab 15
    // instead of column 1: 3 becomes 17 and 45 becomes 59. The number columns are the same in both
    // outputs.
    const auto tabella = RigheTabella(t.Gruppi, righe,
                                      t.Gruppi ? std::array<std::size_t, 4>{17, 37, 47, 59}
                                               : std::array<std::size_t, 4>{4, 16, 26, 36},
                                      {49, 61, 71, 81});
    // The group printout holds as many lines as the list has rows, up to ten.
    const std::size_t stampate = t.Gruppi ? std::min<std::size_t>(righe.size(), RigheGruppi) : tabella.size();
    for (int copia = 1; copia <= copie; ++copia) {
        // Breaking the page before each copy but the first leaves no empty page after the last.
        if (copia > 1) p.NewPage();
        p.Font.Name = "Courier New";
        p.Font.Size = 10;
        p.Font.Bold = true;
        p.Print();
        for (const std::string& s : titoli) {
            p.Tab(ColonnaCentrata90(s));
            p.Print(s);
        }
        p.Print();
        p.Font.Bold = false;
        if (t.Gruppi) {
            p.Tab(15);
            p.Print(RigaGruppi);
            p.Tab(15);
            p.PrintInline("| " + t.Formazione);
            // Column 31 is the frame's second star: the frame starts at 15 and the star is 16
            // characters further on.
            p.Tab(31);
            p.Print(TitoliGruppi);
            p.Tab(15);
            p.Print(RigaGruppi);
        } else {
            for (const char* s : {RigaNumeri, TitoliNumeri, RigaNumeri}) {
                p.Tab(2);
                p.Print(s);
            }
        }
        for (std::size_t i = 0; i < stampate; ++i) {
            const std::string& riga = tabella[i];
            const auto fine = riga.find_last_not_of(' ');
            // A line of blanks only has no last character to find. It is printed as an empty line,
            // so the rows below it keep their height on the page.
            p.Print(fine == std::string::npos ? std::string() : riga.substr(0, fine + 1));
        }
    }
}

} // namespace stats
