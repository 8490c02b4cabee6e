/*
 * Turns the window's texts, held in one FrequenzeMostrate, into a report file name, a list of text
 * lines or a printout. Both outputs branch on Top15 first: that layout gives two lines to each of
 * ten wheels and stops there, while the other goes on with the grid of 90 cells and the two group
 * lists. The report writes into blank strings at fixed columns and the printout moves with Tab at
 * columns of its own, so a change of layout has to be made in both. Long number texts are cut by
 * the same helper for the two.
 */
#include "stats/delays/StampaFrequenze.h"

#include "common/Context.h"
#include "common/RapportoTesto.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

// Two halves of 22 characters with 3 blanks between them; that sum of 25 is the scarto added to
// the columns of the right half.
const char* const BordoTabella = "*--------*-----------*   *--------*-----------*";
const char* const TestataTabella = "| Numero | Frequenza |   | Numero | Frequenza |";
const char* const BordoGruppi =
    "*--------*-----------*------------------------------------------------------------------*";
const char* const TestataDecine =
    "| Decina | Frequenza | Numeri                                                           |";
const char* const TestataQuindicine =
    "| Quind. | Frequenza | Numeri                                                           |";
// Row i pairs cell i with cell i + 45, so twice this value has to stay the 90 cells of Numeri and
// Valori.
constexpr int RigheTabella = 45;
// The characters ahead of "Numeri" in the group headings: 1 + 8 + 1 + 11 + 1 for borders and
// cells, then a blank. The numbers therefore start at column 24, which is also the Tab used on
// paper.
constexpr std::size_t PrefissoGruppo = 23;

constexpr std::size_t Indice(int i) { return static_cast<std::size_t>(i); }

// The column where a right-aligned field of that width starts, moved left for a longer
// value so that it still ends in its place.
int ColonnaADestra(int colonna, std::size_t larghezza, const std::string& testo) {
    // A 5-character text in a 4-wide field at column 16 starts at 15, and still ends at 19. The
    // sizes are unsigned, so they are compared before subtracting: a shorter text would otherwise
    // wrap to a huge value.
    return colonna - static_cast<int>(testo.size() > larghezza ? testo.size() - larghezza : 0);
}

// A numbers text of 64 characters or more, cut after the first "." past 58 characters.
std::vector<std::string> PezziNumeri(const std::string& numeri) {
    // An empty text also comes back as one piece, so the callers' loops run at least once and a
    // group without numbers still gets its line with name and frequency.
    if (numeri.size() < 64) return {numeri};
    std::vector<std::string> pezzi;
    std::string pezzo;
    for (char c : numeri) {
        pezzo += c;
        // Cutting only after a "." keeps a number from being split. With entries of two digits and
        // a point, the first point past 58 is character 60, so 90 characters give pieces of 60 and
        // 30.
        if (pezzo.size() > 58 && c == '.') {
            pezzi.push_back(pezzo);
            pezzo.clear();
        }
    }
    // The rest after the last cut; when the text ends right at a cut there is no rest, and no
    // empty line is added.
    if (!pezzo.empty()) pezzi.push_back(pezzo);
    return pezzi;
}

// The codes of the ticked wheels in wheel order, each after prima and before dopo.
std::string SigleSpuntate(const common::IntestazioneAnalisi& t, const std::string& prima, const std::string& dopo) {
    std::string s;
    // For BA and NA, "_" before and nothing after gives "_BA_NA" for the file name; nothing before
    // and a blank after gives "BA NA " for the heading.
    for (const std::string& sigla : t.Sigle) s += prima + sigla + dopo;
    return s;
}

// Takes the wheel from 1, while the rows of the top-15 panel count from 0: hence the w + 1 in the
// callers.
std::string NomeRuota(int w) { return vb::RTrim(common::ctx().NomiRuote[static_cast<std::size_t>(w)]); }

} // namespace

std::string NomeRapportoFrequenze(const FrequenzeMostrate& m) {
    // Top15 is tested first because that layout covers the ten wheels whatever is ticked.
    if (m.Top15) return "Frequenze_Top15_Tutte.txt";
    return "Frequenze" + (m.Testata.Tutte ? std::string("_Tutte") : SigleSpuntate(m.Testata, "_", "")) + ".txt";
}

std::vector<std::string> RapportoFrequenze(const FrequenzeMostrate& m) {
    const bool top15 = m.Top15;
    const std::string titolo = "Quintara - Frequenze - " + common::DataOraTitolo();
    const std::string ruote = top15 ? "Top 15 di tutte le ruote"
                                    : " Sulla ruota/e di " +
                                          (m.Testata.Tutte ? std::string("Tutte") : SigleSpuntate(m.Testata, "", " "));
    const std::string periodo = "Dal " + m.DataInizio + " al " + m.Testata.DataFine;
    std::vector<std::string> righe = common::TestataRapporto({{titolo}, {ruote, periodo, ""}});
    const std::string dieci(10, ' ');

    if (top15) {
        for (int w = 0; w <= 9; ++w) {
            std::string numeri(76, ' '), frequenze(76, ' ');
            common::MettiInColonna(numeri, 1, vb::ADestra(NomeRuota(w + 1), 9));
            common::MettiInColonna(numeri, 11, "N.");
            common::MettiInColonna(frequenze, 11, "Freq.");
            // The last entry sits at 19 + 4 * 14 = 75, inside the 76 blanks of the line; more
            // entries or a wider step need a longer string.
            for (int j = 0; j <= 14; ++j) {
                common::MettiAllineato(numeri, static_cast<std::size_t>(19 + 4 * j), m.NumeriTop[Indice(w)][Indice(j)]);
                common::MettiAllineato(frequenze, static_cast<std::size_t>(19 + 4 * j),
                                       m.FrequenzeTop[Indice(w)][Indice(j)]);
            }
            righe.insert(righe.end(), {dieci, numeri, frequenze});
        }
        // The top-15 report ends here, without the restrictions, the positions or the groups.
        return righe;
    }

    for (std::string& r : common::RigheDiTesto(m.Testata.Restrizioni)) righe.push_back(std::move(r));
    // Added even when empty, so the report keeps a line for it; the printout leaves an empty one
    // out.
    righe.push_back(m.Testata.Posizioni);
    righe.push_back(dieci);
    const std::string rientro(17, ' ');
    righe.insert(righe.end(),
                 {rientro + BordoTabella, rientro + TestataTabella, rientro + BordoTabella, dieci});
    for (int i = 0; i < RigheTabella; ++i) {
        std::string riga(60, ' ');
        // Row 0 carries cells 0 and 45, row 44 carries cells 44 and 89: the numbering runs down
        // the left half, then down the right.
        for (int k : {i, i + RigheTabella}) {
            const std::size_t scarto = k == i ? 0 : 25;
            // An empty cell leaves its half blank, but the line is still added, so the table keeps
            // its 45 lines.
            if (m.Numeri[Indice(k)].empty()) continue;
            common::MettiAllineato(riga, 22 + scarto, m.Numeri[Indice(k)]);
            common::MettiAllineato(riga, 34 + scarto, m.Valori[Indice(k)]);
        }
        righe.push_back(riga);
    }

    for (int g = 0; g <= 1; ++g) {
        const auto& lista = m.Gruppi[Indice(g)];
        // A group list with no rows loses its heading too.
        if (lista.empty()) continue;
        if (g == 0) righe.push_back(dieci);
        righe.insert(righe.end(), {dieci, BordoGruppi, g == 0 ? TestataDecine : TestataQuindicine, BordoGruppi, dieci});
        for (const GruppoFrequenzeMostrato& gruppo : lista) {
            std::string prefisso(PrefissoGruppo, ' ');
            common::MettiInColonna(prefisso, 3, gruppo.Nome);
            common::MettiInColonna(prefisso, 15, gruppo.Frequenza);
            for (const std::string& pezzo : PezziNumeri(gruppo.Numeri)) {
                righe.push_back(prefisso + pezzo);
                // Only the first piece carries name and frequency; the following ones get a blank
                // prefix of the same width and line up under it.
                prefisso = std::string(PrefissoGruppo, ' ');
            }
        }
    }
    return righe;
}

void StampaFrequenze(ui::Printer& p, int copie, const FrequenzeMostrate& m) {
    const bool top15 = m.Top15;
    const std::string h1 = "Quintara by Verdane - Frequenze dal " + m.DataInizio + " al " + m.Testata.DataFine;
    const std::string h3 =
        m.Testata.Tutte ? std::string("Su tutte le ruote") : "Sulla/e ruota/e di" + SigleSpuntate(m.Testata, " ", "");
    const std::vector<std::string> restrizioni = common::RigheDiTesto(m.Testata.Restrizioni);
    const std::string& posizioni = m.Testata.Posizioni;
    // Text right-aligned in a field of that width at that column, on the same line.
    auto campo = [&p](int colonna, std::size_t larghezza, const std::string& testo) {
        p.Tab(ColonnaADestra(colonna, larghezza, testo));
        p.PrintInline(vb::ADestra(testo, larghezza));
    };
    // Sets bold for the whole block and clears it at the end, so the rows start plain. Without the
    // wheel line a blank one takes its place and the block keeps its height.
    auto testata = [&](bool conRuote) {
        p.Font.Bold = true;
        common::StampaCentrata(p, h1);
        if (conRuote) common::StampaCentrata(p, h3);
        else p.Print();
        p.Print();
        for (const std::string& r : restrizioni) p.Print(r);
        if (!posizioni.empty()) p.Print(posizioni);
        p.Print();
        p.Font.Bold = false;
    };

    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        if (top15) {
            testata(false);
            for (int w = 0; w <= 9; ++w) {
                // A wheel's numbers and their frequencies stay on one sheet.
                p.KeepLines(2);
                p.Font.Bold = true;
                p.Tab(2);
                p.PrintInline(NomeRuota(w + 1));
                p.Tab(11);
                p.PrintInline("N.");
                for (int j = 0; j <= 14; ++j) campo(16 + 4 * j, 4, m.NumeriTop[Indice(w)][Indice(j)]);
                p.Font.Bold = false;
                // No Print() has ended the numbers line, whose last field closes at column 75: the
                // frequencies get a line of their own only through what Tab does with a column
                // already passed.
                p.Tab(11);
                p.PrintInline("Freq.");
                for (int j = 0; j <= 14; ++j) campo(16 + 4 * j, 4, m.FrequenzeTop[Indice(w)][Indice(j)]);
                p.Print();
                p.Print(" ");
            }
            // This layout makes no page change between copies: the next heading follows the last
            // wheel.
            continue;
        }
        testata(true);
        for (const char* r : {BordoTabella, TestataTabella, BordoTabella}) {
            p.Tab(17);
            p.Print(r);
        }
        p.Print();
        for (int i = 0; i < RigheTabella; ++i) {
            for (int k : {i, i + RigheTabella}) {
                const int scarto = k == i ? 0 : 25;
                const bool vuota = m.Numeri[Indice(k)].empty();
                p.Font.Bold = true;
                // An empty cell goes through the same two fields with an empty text, so the right
                // half is placed the same way whatever the left one holds.
                campo(21 + scarto, 2, vuota ? "" : m.Numeri[Indice(k)]);
                p.Font.Bold = false;
                campo(31 + scarto, 4, vuota ? "" : m.Valori[Indice(k)]);
            }
            p.Print();
        }
        // The groups start on a new sheet, apart from the grid.
        p.NewPage();
        for (int g = 0; g <= 1; ++g) {
            const auto& lista = m.Gruppi[Indice(g)];
            if (lista.empty()) continue;
            p.Print();
            for (const char* r : {BordoGruppi, g == 0 ? TestataDecine : TestataQuindicine, BordoGruppi}) {
                p.Tab(2);
                p.Print(r);
            }
            p.Print();
            for (const GruppoFrequenzeMostrato& gruppo : lista) {
                p.Tab(3);
                p.PrintInline(gruppo.Nome);
                p.Tab(15);
                p.PrintInline(gruppo.Frequenza);
                for (const std::string& pezzo : PezziNumeri(gruppo.Numeri)) {
                    // For the first piece this continues the line of name and frequency; Print
                    // then ends it, and a further piece starts at the same column on its own line.
                    p.Tab(24);
                    p.Print(pezzo);
                }
            }
        }
        p.NewPage();
    }
}

} // namespace stats
