/*
 * Writes the result list of the extended precursors as report lines or as printed pages, both
 * under the same title, parameter and search lines. The Super flag only changes wording: it drops
 * the date from the title and the wheel from the parameters, and replaces the wheel in the report
 * name. The report is one unbroken run of rows, while printing splits them into pages and ends a
 * document for each copy.
 */
#include "forecast/ambata/StampaPrecursoriEstesi.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

// Both outputs set these lines five blanks in, the report with a string of blanks and the printer
// with Tab(6).
const char* const RegolaEstesi = "*------------------------------------------------*-----*----------*";
const char* const TitoliEstesi = "| Insiemi numerici                               |  %  | Presenze |";

std::string TitoloEstesi(const PrecursoriEstesiMostrati& m) {
    return m.Super ? "Quintara - Precursori Extended Superenalotto" : "Quintara - Precursori Extended - " + m.Oggi;
}
std::string ParametriEstesi(const PrecursoriEstesiMostrati& m) {
    std::string t = "Numero estrazioni precedenti " + m.Estrazioni;
    if (!m.Super) t += " sulla ruota di " + m.Ruota;
    return t;
}
std::string RicercaEstesi(const PrecursoriEstesiMostrati& m) {
    return "Ricerca del numero " + vb::Trim(m.Numero) + " (Sortite : " + std::to_string(m.Sortite) + ") dal " +
           m.DataDa + " al " + m.DataA;
}

// Centred in 76 columns: (76 - length) / 2 blanks, a half to the even number; a longer
// line starts at the margin.
std::string Centrato76(const std::string& testo) {
    const int resto = 76 - static_cast<int>(testo.size());
    if (resto <= 0) return testo;
    const int meta = resto / 2;
    // A 71-character line leaves 5, and 2.5 goes to 2 blanks; a 69-character line leaves 7, and
    // 3.5 goes to 4.
    return std::string(static_cast<std::size_t>(resto % 2 == 0 || meta % 2 == 0 ? meta : meta + 1), ' ') + testo;
}

// Rows may have fewer sub-items than columns; a missing one reads as empty text.
std::string Sub(const std::vector<std::string>& riga, std::size_t i) {
    return i < riga.size() ? vb::Trim(riga[i]) : std::string();
}

void IntestazioneEstesi(ui::Printer& p, const PrecursoriEstesiMostrati& m, int pagina) {
    p.Font.Bold = true;
    p.Print();
    common::StampaCentrata(p, TitoloEstesi(m));
    p.Print();
    common::StampaCentrata(p, ParametriEstesi(m));
    common::StampaCentrata(p, RicercaEstesi(m));
    p.Tab(67);
    p.Print("Pag. " + std::to_string(pagina));
    p.Font.Bold = false;
    for (const char* r : {RegolaEstesi, TitoliEstesi, RegolaEstesi}) {
        p.Tab(6);
        p.Print(r);
    }
    p.Print();
}

// Declared ahead because the public function calls it before its body. The two unnamed namespaces
// of a source file are the same one, so this matches the definition further down.
void StampaCopiaEstesi(ui::Printer& p, const PrecursoriEstesiMostrati& m);

} // namespace

std::string NomeRapportoPrecursoriEstesi(const PrecursoriEstesiMostrati& m) {
    // The wheel's name arrives padded with blanks, which must not end up in the file name.
    return "Numeri_precursori_ext_" + (m.Super ? std::string("Superenalotto") : vb::Trim(m.Ruota)) + ".txt";
}

std::vector<std::string> RapportoPrecursoriEstesi(const PrecursoriEstesiMostrati& m) {
    std::vector<std::string> righe{common::Dieci, Centrato76(TitoloEstesi(m)), Centrato76(ParametriEstesi(m)),
                                   Centrato76(RicercaEstesi(m)), common::Dieci};
    for (const char* r : {RegolaEstesi, TitoliEstesi, RegolaEstesi}) righe.push_back(std::string(5, ' ') + r);
    righe.push_back(common::Dieci);
    for (const auto& r : m.Righe) {
        std::string riga(70, ' ');
        common::MettiInColonna(riga, 7, Sub(r, 0));
        // Values are cut to five characters, the width of the % column between its bars. A row
        // without this sub-item keeps its blanks.
        if (r.size() > 1) common::MettiAllineato(riga, 60, Sub(r, 1).substr(0, 5));
        if (r.size() > 2) common::MettiAllineato(riga, 68, Sub(r, 2).substr(0, 5));
        righe.push_back(riga);
    }
    return righe;
}

void StampaPrecursoriEstesi(ui::Printer& p, int copie, const PrecursoriEstesiMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    // An empty list leaves before any EndDoc, so no blank document is sent; only the font has been
    // set.
    if (m.Righe.empty()) return;
    for (int copia = 0; copia < copie; ++copia) StampaCopiaEstesi(p, m);
}

namespace {

void StampaCopiaEstesi(ui::Printer& p, const PrecursoriEstesiMostrati& m) {
    IntestazioneEstesi(p, m, 1);
    // A page ends after 45 rows up to the sixth page, and past it where it is full; each page
    // the rows fill first opens with the header and its own number all the same.
    common::RigheContate pagine(p, 45, [&](int pagina) { IntestazioneEstesi(p, m, pagina); });
    for (std::size_t j = 0; j < m.Righe.size(); ++j) {
        const auto& r = m.Righe[j];
        p.Font.Bold = true;
        p.Tab(8);
        p.PrintInline(Sub(r, 0));
        p.Font.Bold = false;
        if (r.size() > 1) {
            p.Tab(57);
            p.PrintInline(Sub(r, 1));
        }
        if (r.size() > 2) {
            p.Tab(65);
            p.PrintInline(Sub(r, 2));
        }
        p.Print();
        // Rows are counted up to 225, which is five pages of 45; later rows no longer go through
        // the counter. The argument tells it whether another row follows, and is false on the last
        // one.
        if (j + 1 <= 225) pagine.DopoRiga(j + 1 < m.Righe.size());
    }
    // Ending here, inside the copy, is what makes each copy a separate document.
    p.EndDoc();
}

} // namespace

} // namespace forecast
