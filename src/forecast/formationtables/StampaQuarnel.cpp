/*
 * Gives each table two outputs: the Rapporto functions return lines of text and the Stampa
 * functions drive the printer. Most lines of both start as cells, pairs of a column counted from 1
 * and a text. RigaSopra lays the cells over a line of blanks of fixed width, while StampaRiga tabs
 * to each column. The two treat overlong cells differently: the text line cuts or overwrites them,
 * the printer moves on to a further line.
 */
#include "forecast/formationtables/StampaQuarnel.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "forecast/formationtables/PresenzeQuarnel.h"
#include "ui/Printer.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace forecast::quarnel {

namespace {

// The spacing line of the text reports, above and below the title and after the headings.
const std::string DieciBianchi(10, ' ');

// Writes the text over the line's blanks from column colonna (from 1), never past its end.
void ScriviSopra(std::string& riga, std::size_t colonna, const std::string& testo) {
    for (std::size_t i = 0; i < testo.size() && colonna - 1 + i < riga.size(); ++i) riga[colonna - 1 + i] = testo[i];
}

using Celle = std::vector<std::pair<int, std::string>>;

// One printed line: each cell at its column, on the next line when the line has passed it.
void StampaRiga(ui::Printer& p, const Celle& celle) {
    // The cells must come in ascending column order, since a column already passed is reached only
    // on the next line.
    for (const auto& [colonna, testo] : celle) {
        p.Tab(colonna);
        p.PrintInline(testo);
    }
    p.Print();
}

std::string RigaSopra(std::size_t larghezza, const Celle& celle) {
    std::string riga(larghezza, ' ');
    // Later cells are written over earlier ones, so a text that runs too far loses its tail to the
    // next column and the columns stay aligned.
    for (const auto& [colonna, testo] : celle) ScriviSopra(riga, static_cast<std::size_t>(colonna), testo);
    return riga;
}

// A missing element reads as empty text, so a short list of headings leaves blank columns instead
// of being read past its end.
std::string Cella(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string(); }

// The bold title centred over 80 columns between two empty lines.
void TitoloCentrato(ui::Printer& p, const std::string& titolo) {
    p.Font.Bold = true;
    p.Print();
    common::StampaCentrata(p, titolo);
    // Turned off here so that the headings and rows that follow are not bold.
    p.Font.Bold = false;
    p.Print();
}

void FontStampa(ui::Printer& p, int dimensione) {
    p.Font.Name = "Courier New";
    p.Font.Size = dimensione;
}

// The delay table's columns: the text from 3, then "Elem.", "Ritardo" and "V.".
constexpr std::array<int, 4> ColonneQuarnel{3, 96, 104, 114};
// The last column starts at 114, which leaves 37 characters for its text before the line ends.
constexpr std::size_t LarghezzaRapportoQuarnel = 150;
constexpr int RighePaginaQuarnel = 42;

Celle CelleQuarnel(const std::array<std::string, 4>& r) {
    // Ninety characters and three dots, begun at column 3, end at column 95, just before the next
    // cell at 96. On the printer a longer text would push the rest of the row to another line.
    std::string testo = r[0].size() > 90 ? r[0].substr(0, 90) + "..." : r[0];
    return {{ColonneQuarnel[0], testo}, {ColonneQuarnel[1], r[1]}, {ColonneQuarnel[2], r[2]}, {ColonneQuarnel[3], r[3]}};
}

Celle IntestazioniIn(const std::vector<std::string>& testi, const std::vector<int>& colonne) {
    Celle c;
    // The columns drive the loop: headings beyond them are ignored and missing ones stay blank.
    for (std::size_t i = 0; i < colonne.size(); ++i) c.emplace_back(colonne[i], Cella(testi, i));
    return c;
}

// The first presence cell has columns 6 to 41, 36 characters, before the second number at 42. A
// longer one is overwritten in the text report and moves the second half to a new line in print.
constexpr std::array<int, 4> ColonneTabella90{2, 6, 42, 46};
constexpr std::size_t LarghezzaTabella = 90;

Celle CelleTabella90(const std::array<std::string, 4>& r) {
    Celle c;
    for (std::size_t i = 0; i < 4; ++i) c.emplace_back(ColonneTabella90[i], r[i]);
    return c;
}

// The columns of the ambo-delay list: 1, 16, then every 6.
int ColonnaAmbi(std::size_t k) { return k == 0 ? 1 : 16 + 6 * static_cast<int>(k - 1); }

} // namespace

std::string TitoloQuarnel(const std::string& elaborazione, const std::string& ruota, const std::string& data) {
    // The wheel name is trimmed so that blanks around it do not open gaps in the title.
    return "Quintara - Metodologia Quarnel - " + elaborazione + " su " + vb::Trim(ruota) + " al " + data;
}

std::vector<std::string> RapportoQuarnel(const TabellaQuarnelMostrata& m) {
    std::vector<std::string> righe{DieciBianchi, m.Titolo, DieciBianchi,
                                   RigaSopra(LarghezzaRapportoQuarnel, IntestazioniIn(m.Intestazioni, {3, 96, 104, 114})),
                                   DieciBianchi};
    for (const auto& r : m.Righe) righe.push_back(RigaSopra(LarghezzaRapportoQuarnel, CelleQuarnel(r)));
    return righe;
}

void StampaQuarnel(ui::Printer& p, int copie, const TabellaQuarnelMostrata& m) {
    FontStampa(p, 10);
    p.SetOrientation(ui::vbPRORLandscape);
    // Shared by the first page of each copy and by the pages pagine begins, so all of them carry
    // the same title and headings.
    const auto testata = [&] {
        p.Font.Bold = true;
        p.Print();
        // Centres over 100 columns, not the 80 of the portrait prints: a title of 60 characters
        // starts at column 20. From 99 characters on the result would be 0 or less, hence the
        // minimum of 1 below.
        const double colonna = std::nearbyint((100.0 - static_cast<double>(vb::Len(m.Titolo))) / 2.0);
        p.Tab(std::max(1, static_cast<int>(colonna)));
        p.Print(m.Titolo);
        p.Font.Bold = false;
        p.Print();
        StampaRiga(p, IntestazioniIn(m.Intestazioni, {3, 96, 104, 114}));
        p.Print();
    };
    for (int copia = 1; copia <= copie; ++copia) {
        // The page is changed before a copy, not after it, so no page is begun after the last one.
        // The row counter is created inside the loop and starts anew with each copy.
        if (copia > 1) p.NewPage();
        testata();
        // A full page goes on to the next one with the heading again; after the last row
        // no page is begun for the heading alone.
        common::RigheContate pagine(p, RighePaginaQuarnel, testata);
        for (std::size_t i = 0; i < m.Righe.size(); ++i) {
            StampaRiga(p, CelleQuarnel(m.Righe[i]));
            pagine.DopoRiga(i + 1 < m.Righe.size());
        }
    }
}

std::string TitoloPresenze(const std::string& data) {
    return "Quintara - Metodologia Quarnel - Tabella presenze al " + data;
}

std::vector<std::string> RapportoTabella90(const Tabella90Mostrata& m) {
    std::vector<std::string> righe{DieciBianchi, m.Titolo, DieciBianchi,
                                   RigaSopra(LarghezzaTabella, IntestazioniIn(m.Intestazioni, {3, 7, 43, 47})),
                                   DieciBianchi};
    for (const auto& r : m.Righe) righe.push_back(RigaSopra(LarghezzaTabella, CelleTabella90(r)));
    return righe;
}

void StampaTabella90(ui::Printer& p, int copie, const Tabella90Mostrata& m) {
    FontStampa(p, 12);
    p.SetOrientation(ui::vbPRORPortrait);
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        TitoloCentrato(p, m.Titolo);
        StampaRiga(p, IntestazioniIn(m.Intestazioni, {3, 7, 43, 47}));
        p.Print();
        for (const auto& r : m.Righe) StampaRiga(p, CelleTabella90(r));
    }
}

std::vector<std::string> RapportoPresenze(const PresenzeMostrate& m) {
    std::vector<std::string> righe{DieciBianchi, m.Titolo, DieciBianchi,
                                   RigaSopra(LarghezzaTabella, {{2, "Pres."}, {8, "Numeri"}}), DieciBianchi};
    // With a count three characters wide the list starts at column 8, under its heading. The line
    // is built without RigaSopra, because a list can be far wider than 90: all ninety numbers with
    // their dashes take 260 characters.
    for (const auto& r : m.Righe) righe.push_back("  " + vb::ADestra(r[0], 3) + "  " + r[1]);
    return righe;
}

void StampaPresenze(ui::Printer& p, int copie, const PresenzeMostrate& m) {
    FontStampa(p, 12);
    p.SetOrientation(ui::vbPRORPortrait);
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        TitoloCentrato(p, m.Titolo);
        StampaRiga(p, {{2, "Pres."}, {8, "Numeri"}});
        p.Print();
        for (const auto& r : m.Righe) {
            const auto pezzi = PezziPresenze(r[1]);
            // Only the first piece carries the count; the others print a blank there, so they read
            // as its continuation. A piece of 73 characters from column 8 ends at column 80.
            for (std::size_t i = 0; i < pezzi.size(); ++i) StampaRiga(p, {{2, i == 0 ? r[0] : " "}, {8, pezzi[i]}});
        }
        p.Print();
    }
}

std::string TitoloAmbiQuarnel(const std::string& data) {
    return "Quintara - Metodologia Quarnel - Rit. per ambo al " + data;
}

std::vector<std::string> RapportoAmbiQuarnel(const AmbiQuarnelMostrati& m) {
    Celle testa;
    // The text report moves each heading one column to the right of its cells, while
    // StampaAmbiQuarnel puts the headings on the cell columns themselves.
    for (std::size_t k = 0; k < m.Intestazioni.size(); ++k) testa.emplace_back(ColonnaAmbi(k) + 1, m.Intestazioni[k]);
    std::vector<std::string> righe{DieciBianchi, m.Titolo, DieciBianchi, RigaSopra(LarghezzaTabella, testa),
                                   DieciBianchi};
    for (const auto& r : m.Righe) {
        Celle c;
        // With twelve cells the columns are 1, 16, 22 and so on up to 76, which leaves 15
        // characters for the last one within the 90.
        for (std::size_t k = 0; k < r.size(); ++k) c.emplace_back(ColonnaAmbi(k), r[k]);
        righe.push_back(RigaSopra(LarghezzaTabella, c));
    }
    righe.push_back(DieciBianchi);
    // From column 16 there is room for 75 characters; a longer group is cut at the line's end.
    righe.push_back(RigaSopra(LarghezzaTabella, {{1, "N. ricercati"}, {16, m.Ricercati}}));
    return righe;
}

void StampaAmbiQuarnel(ui::Printer& p, int copie, const AmbiQuarnelMostrati& m) {
    FontStampa(p, 12);
    p.SetOrientation(ui::vbPRORPortrait);
    for (int copia = 1; copia <= copie; ++copia) {
        if (copia > 1) p.NewPage();
        TitoloCentrato(p, m.Titolo);
        Celle testa;
        for (std::size_t k = 0; k < m.Intestazioni.size(); ++k) testa.emplace_back(ColonnaAmbi(k), m.Intestazioni[k]);
        StampaRiga(p, testa);
        p.Print();
        for (const auto& r : m.Righe) {
            Celle c;
            for (std::size_t k = 0; k < r.size(); ++k) c.emplace_back(ColonnaAmbi(k), r[k]);
            StampaRiga(p, c);
        }
        p.Print();
        StampaRiga(p, {{1, "N. ricercati"}, {16, m.Ricercati}});
        p.Print();
    }
}

std::string DataPerNomeFile(const std::string& data) {
    // A shorter text, an empty one included, comes back as it is. This also keeps the cuts below
    // inside the text.
    if (data.size() < 10) return data;
    // Day and month are taken at fixed places and the year from the end. The slashes are dropped
    // because a file name cannot hold them.
    return data.substr(0, 2) + "_" + data.substr(3, 2) + "_" + data.substr(data.size() - 4);
}

} // namespace forecast::quarnel
