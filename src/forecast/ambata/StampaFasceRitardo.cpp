/*
 * Lays out the delay bands twice from the same data, as lines of text for the report and as
 * coloured rows sent to the printer. Title, band headings, summary rows and column positions come
 * from shared helpers, so a change to one of them reaches both outputs. Both entry points do
 * nothing unless the list holds exactly 90 rows, which lets the printing loop index them directly.
 * The printer version repeats its heading on each new page and closes the document once, after the
 * last copy.
 */
#include "forecast/ambata/StampaFasceRitardo.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "ui/Palette.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>

namespace forecast {

namespace {

// The separators, the band headings and the column tables below have to change together: each band
// takes 12 characters, 11 dashes and a star.
const char* const SeparatoreA =
    "   *------*-------*-----------*-----------*-----------*-----------*-----------*-----------*";
const char* const SeparatoreB =
    "  *-----------------*-----------*-----------*-----------*-----------*-----------*-----------*";
constexpr std::array<std::size_t, 6> ColonneBande{22, 34, 46, 58, 70, 82};
constexpr std::array<std::size_t, 6> ColonneRiepilogo{23, 35, 47, 59, 71, 83};

std::string Tre(std::int32_t v) { return vb::FormatText(std::to_string(v), "@@@"); }

// Bands 1 to 5 show both limits and the sixth is open, with its lower limit and a plus. Limits 1
// and 10 give "   1 -  10 |", the 12 characters of one band. Element 0 of the limits is not read.
std::string TestataBande(const LimitiFasce& l, const char* inizio) {
    std::string t = inizio;
    for (std::size_t k = 1; k <= 5; ++k) t += " " + Tre(l.Inferiore[k]) + " - " + Tre(l.Superiore[k]) + " |";
    return t + "  " + Tre(l.Inferiore[6]) + "+     |";
}

// TestoRuote runs straight into "al ", so the blank between them has to be at its end.
std::string TitoloFasce(const FasceMostrate& m) {
    std::string t = "Quintara - Fasce di ritardo su " + m.TestoRuote + "al " + m.DataFine;
    if (!m.TestoPosizioni.empty()) t += " - " + m.TestoPosizioni;
    return t;
}

// The row begins as 110 blanks and the cells are written over them. Cells 2 to 7 are the bands,
// hence the k + 2 against the six columns.
std::string RigaFasce(const std::array<std::string, 8>& r) {
    std::string riga(110, ' ');
    common::MettiInColonna(riga, 4, r[0]);
    common::MettiInColonna(riga, 15, vb::FormatText(r[1], "@@@"));
    for (std::size_t k = 0; k < 6; ++k) common::MettiInColonna(riga, ColonneBande[k], vb::FormatText(r[k + 2], "@@@@"));
    return riga;
}

// The summary has its own columns, one to the right of the table's, because its first column is
// wider and its captions are placed as they come, without padding.
std::string RigaRiepilogo(const FasceMostrate& m, std::size_t r) {
    std::string riga(110, ' ');
    common::MettiInColonna(riga, 3, m.Descrizioni[r]);
    for (std::size_t c = 0; c < 6; ++c) common::MettiInColonna(riga, ColonneRiepilogo[c], m.Riepilogo[r][c]);
    return riga;
}

void TestataPagina(ui::Printer& p, const FasceMostrate& m, int pagina) {
    p.ForeColor = ui::vbBlack;
    p.Font.Bold = true;
    p.Print();
    const std::string titolo = TitoloFasce(m);
    // A title too long to centre starts at column 1.
    p.Tab(std::max(1, vb::RientroCentrato(titolo)));
    p.Print(titolo);
    p.Print();
    p.Font.Bold = false;
    for (const auto& r : common::RigheDiTesto(m.Restrizioni)) p.Print(r);
    common::StampaNumeroPagina(p, pagina);
    p.Print(SeparatoreA);
    p.Print(TestataBande(m.Limiti, "   | N.   | Rit.  |"));
    p.Print(SeparatoreA);
    p.Print();
}

// Uses the same columns as RigaFasce, but writes cell by cell because colour and weight change
// along the line. PrintInline keeps the line open until the closing Print, and black is restored
// before the bands.
void StampaRigaFasce(ui::Printer& p, const std::array<std::string, 8>& r) {
    p.Font.Bold = true;
    p.ForeColor = ui::Blu;
    p.Tab(4);
    p.PrintInline(r[0]);
    p.Font.Bold = false;
    p.ForeColor = ui::Rosso;
    p.Tab(15);
    p.PrintInline(vb::FormatText(r[1], "@@@"));
    p.ForeColor = ui::vbBlack;
    for (std::size_t k = 0; k < 6; ++k) {
        p.Tab(static_cast<int>(ColonneBande[k]));
        p.PrintInline(vb::FormatText(r[k + 2], "@@@@"));
    }
    p.Print();
}

} // namespace

std::string NomeRapportoFasce(const FasceMostrate& m) {
    std::string nome = "Fasce_ritardo";
    // With Tutte set the ticked codes are ignored.
    if (m.Tutte) return nome + "_Tutte";
    for (const auto& s : m.Sigle) nome += "_" + s;
    return nome;
}

std::vector<std::string> RapportoFasce(const FasceMostrate& m) {
    // Any other number of rows gives an empty report, not a partial one.
    if (m.Righe.size() != 90) return {};
    std::vector<std::string> righe{"    " + TitoloFasce(m), common::Dieci};
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    righe.insert(righe.end(), {common::Dieci, SeparatoreA, TestataBande(m.Limiti, "   | N.   | Rit.  |"), SeparatoreA,
                               common::Dieci});
    for (const auto& r : m.Righe) righe.push_back(RigaFasce(r));
    righe.insert(righe.end(),
                 {common::Dieci, SeparatoreB, TestataBande(m.Limiti, "  |                 |"), SeparatoreB});
    for (std::size_t r = 0; r < 5; ++r) righe.push_back(RigaRiepilogo(m, r));
    righe.push_back(SeparatoreB);
    return righe;
}

void StampaFasce(ui::Printer& p, int copie, const FasceMostrate& m) {
    if (m.Righe.size() != 90) return;
    p.Font.Name = "Courier New";
    p.SetOrientation(ui::vbPRORPortrait);
    p.Font.Size = 10;
    for (int copia = 0; copia < copie; ++copia) {
        // Each copy starts a sheet of its own, its pages numbered from 1.
        if (copia > 0) p.NewPage();
        // The first heading is printed here; the callback below serves the pages that follow. Both
        // it and the row counter are made anew for each copy, so neither carries over from the
        // previous one.
        TestataPagina(p, m, 1);
        // 60 rows on the first page and the rest on the second, or what a page holds under
        // the heading, each page the rows fill opening with it too.
        common::RigheContate pagine(p, 60, [&](int pagina) { TestataPagina(p, m, pagina); });
        for (std::size_t i = 0; i < 90; ++i) {
            StampaRigaFasce(p, m.Righe[i]);
            pagine.DopoRiga();
        }
        // The summary follows row 90 directly, without going through the row counter.
        p.Print();
        p.Print();
        p.Print(SeparatoreB);
        p.Print(TestataBande(m.Limiti, "  |                 |"));
        p.Print(SeparatoreB);
        for (std::size_t r = 0; r < 5; ++r) p.Print(RigaRiepilogo(m, r));
        p.Print();
        p.Print(SeparatoreB);
    }
    // Outside the loop, so that all the copies stay in one document.
    p.EndDoc();
}

} // namespace forecast
