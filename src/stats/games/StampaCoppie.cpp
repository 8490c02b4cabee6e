/*
 * Lays out the two pair lists side by side, once as text lines for a file and once on a printer.
 * Both paths format cells through the same two column tables and Testo, but the file joins the
 * cells with fixed blanks while the printer moves to absolute columns. The rows run to the longer
 * list, and the side that has ended is left blank.
 */
#include "stats/games/StampaCoppie.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "stats/games/StampaListeSuper.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace stats {

namespace {

std::size_t RigheCoppieMostrate(const CoppieMostrate& m) { return std::max(m.Ritardi.size(), m.Frequenze.size()); }

// A cell that holds a number as the number alone, 0 as nothing; any other text as it stands.
std::string SoloCifre(const std::string& cella) {
    // A blank cell has no digits to convert and goes back untouched; "007" becomes "7" and "0"
    // becomes an empty text, while a point or a minus sign keeps the cell as it is.
    const std::string t = vb::Trim(cella);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return cella;
    const long long v = std::stoll(t);
    return v == 0 ? std::string() : std::to_string(v);
}

// The cells of a side with their widths and whether they lose their zeros.
struct CellaCoppie {
    int colonna;        // print position
    std::size_t largo;  // width on paper
    std::size_t largoFile;
    bool cifre;
    const char* prima;  // blanks before it in the file
};
constexpr std::array<CellaCoppie, 5> Sinistra{{{4, 6, 6, false, ""},
                                               {12, 6, 6, false, "  "},
                                               {19, 6, 6, false, " "},
                                               {27, 6, 6, true, " "},
                                               {34, 6, 6, true, " "}}};
constexpr std::array<CellaCoppie, 5> Destra{{{44, 6, 6, false, ""},
                                             {52, 6, 6, false, "  "},
                                             {61, 6, 5, false, "   "},
                                             {68, 6, 5, true, " "},
                                             {74, 6, 5, true, " "}}};

// Zero removal comes before the alignment, so an emptied cell still fills its width and the cells
// after it keep their columns.
std::string Testo(const CellaCoppie& c, const std::string& cella, bool file) {
    return vb::ADestra(c.cifre ? SoloCifre(cella) : cella, file ? c.largoFile : c.largo);
}

void StampaTestataCoppie(ui::Printer& p, const CoppieMostrate& m, int pagina) {
    StampaTestataListeSuper(p, {"Quintara - Analisi delle coppie Superenalotto",
                             m.Descrizione, m.Restrizioni, m.DataRitardi, m.DataDa, m.DataA,
                                79, 4, "  Copp. Ritardo  R.Max  R.Med   Freq.  -  Copp. Frequen. Ritardo R.Max R.Med "},
                            pagina);
}

} // namespace

int PagineCoppie(const CoppieMostrate& m) {
    return PagineListe(RigheCoppieMostrate(m), RigheCoppieSuperPerPagina);
}

std::vector<std::string> RapportoCoppie(const CoppieMostrate& m) {
    // Descrizione brings its own leading blank, so nothing separates it from "su".
    std::vector<std::string> righe{common::Dieci, vb::Centrato("Quintara - Analisi delle coppie Superenalotto "),
                                   vb::Centrato("Elaborazione effettuata su" + m.Descrizione), common::Dieci};
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    righe.insert(righe.end(),
                 {common::Dieci,
                  std::string(11, ' ') + "Ritardi al " + m.DataRitardi + std::string(12, ' ') + "Frequenze dal " +
                      m.DataDa + " al " + m.DataA,
                  common::Dieci,
                  std::string(6, ' ') + "Copp. Ritardo  R.Max  R.Med   Freq.  -  Copp. Frequen. Ritardo R.Max R.Med ",
                  common::Dieci});
    const auto blocco = [](const std::array<CellaCoppie, 5>& lato, const std::array<std::string, 5>& celle) {
        std::string b;
        // When the cells fit their widths, the left side takes 6 + 8 + 7 + 7 + 7 = 35 characters
        // and the right 6 + 8 + 8 + 6 + 6 = 34.
        for (std::size_t i = 0; i < 5; ++i) b += lato[i].prima + Testo(lato[i], celle[i], true);
        // At most 40 characters from column 5 end at column 44, so the left side cannot run into
        // the right one at 45.
        return b.substr(0, 40);
    };
    for (std::size_t r = 0; r < RigheCoppieMostrate(m); ++r) {
        std::string riga(81, ' ');
        if (r < m.Ritardi.size()) common::MettiInColonna(riga, 5, blocco(Sinistra, m.Ritardi[r]));
        if (r < m.Frequenze.size()) common::MettiInColonna(riga, 45, blocco(Destra, m.Frequenze[r]));
        righe.push_back(vb::RTrim(riga));
    }
    return righe;
}

void StampaCoppie(ui::Printer& p, int copie, const CoppieMostrate& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const std::size_t n = RigheCoppieMostrate(m);
    for (int copia = 0; copia < copie; ++copia) {
        // The break comes before the second and later copies, so none follows the last one.
        if (copia > 0) p.NewPage();
        int pagina = 1;
        // The first heading is printed here; the callback below raises pagina before printing, so
        // the next sheet of this copy is number 2.
        StampaTestataCoppie(p, m, pagina);
        // A page the rows fill before their count (a never-drawn row takes two lines) goes on on
        // the next under the heading with the next number, and the count starts again there.
        common::RigheContate contate(p, RigheCoppieSuperPerPagina, [&] { StampaTestataCoppie(p, m, ++pagina); });
        for (std::size_t r = 0; r < n; ++r) {
            for (int lato = 0; lato < 2; ++lato) {
                const auto& lista = lato == 0 ? m.Ritardi : m.Frequenze;
                // The shorter list has no cells left, but the line is still closed below for the
                // other side.
                if (r >= lista.size()) continue;
                const auto& celle = lato == 0 ? Sinistra : Destra;
                for (std::size_t i = 0; i < 5; ++i) {
                    p.Tab(celle[i].colonna);
                    p.PrintInline(Testo(celle[i], lista[r][i], false));
                }
            }
            p.Print();
            contate.DopoRiga(r + 1 < n);
        }
    }
}

} // namespace stats
