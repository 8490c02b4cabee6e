/*
 * Writes the six frequency lists, five positions and their sum, as a text report and as a paged
 * printout. Both read the same FreqPosDetMostrate and share the table heading, but place the cells
 * by different means: the report fills a line of blanks, the printout moves with Tab. Row i takes
 * the i-th entry of each list in the order shown, so the numbers along one row need not be the
 * same. The printout also counts rows to break pages, which the report does not.
 */
#include "stats/pairings/StampaFreqPosDet.h"

#include "common/RighePagina.h"
#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

const std::array<const char*, 4> TabellaPosizioni{
    "*-----------*-----------*-----------*-----------*-----------*----------*",
    "| 1' posiz. | 2' posiz. | 3' posiz. | 4' posiz. | 5' posiz. |  Somma   |",
    "|  N. Freq. |  N. Freq. |  N. Freq. |  N. Freq. |  N. Freq. |  N. Freq.| ",
    "*-----------*-----------*-----------*-----------*-----------*----------*",
};

std::string SigleConBlank(const common::IntestazioneAnalisi& t) {
    std::string s;
    for (const std::string& sigla : t.Sigle) s += sigla + " ";
    return s;
}

// Prints the rows da..a (from 1) of the six lists, each list at its column.
void StampaRighe(ui::Printer& p, const FreqPosDetMostrate& m, std::size_t da, std::size_t a) {
    // The line is closed even when no list reaches row i, so a row past the end of all the lists
    // still takes up one printed line.
    for (std::size_t i = da; i <= a; ++i) {
        for (std::size_t j = 0; j < 6; ++j) {
            const auto& lista = m.Liste[j];
            if (lista.size() < i) continue;
            p.Font.Bold = true;
            // Lists start at columns 5, 17, 29, 41, 53 and 65. A cell takes 2 characters for the
            // number and 6 for the frequency, which leaves 4 blanks before the next.
            p.Tab(static_cast<int>(5 + 12 * j));
            p.PrintInline(vb::ADestra(lista[i - 1].first, 2));
            p.Font.Bold = false;
            p.PrintInline(vb::ADestra(vb::Trim(lista[i - 1].second), 6));
        }
        p.Print();
    }
}

void StampaTabella(ui::Printer& p) {
    // Callers print the page number in bold just before, so bold is turned off here for the table
    // heading.
    p.Font.Bold = false;
    for (const char* r : TabellaPosizioni) {
        p.Tab(3);
        p.Print(r);
    }
}

} // namespace

std::string NomeRapportoFreqPosDet(const FreqPosDetMostrate& m) {
    std::string nome = "Frequenze_P_determinata";
    if (m.Testata.Tutte) nome += "_Tutte";
    else
        for (const std::string& sigla : m.Testata.Sigle) nome += "_" + sigla;
    return nome + ".txt";
}

std::vector<std::string> RapportoFreqPosDet(const FreqPosDetMostrate& m, const std::string& dataOra) {
    const std::string titolo = "Quintara - Frequenze in posizione determinata - " + dataOra;
    const std::string ruote = " Sulla ruota/e di " + (m.Testata.Tutte ? std::string("Tutte") : SigleConBlank(m.Testata));
    const std::string periodo = "Dal " + m.DataInizio + " al " + m.Testata.DataFine;
    std::vector<std::string> righe = common::TestataRapporto({{titolo}, {ruote, periodo}});
    for (std::string& r : common::RigheDiTesto(m.Testata.Restrizioni)) righe.push_back(std::move(r));
    righe.push_back(common::Dieci);
    for (const char* r : TabellaPosizioni) righe.push_back(std::string(3, ' ') + r);
    righe.push_back(common::Dieci);
    for (std::size_t i = 1; i <= 90; ++i) {
        std::string riga(74, ' ');
        // Tells whether any list reached this row; without it, lists of 30 entries would leave 60
        // blank lines at the end of the report.
        bool scritta = false;
        for (std::size_t j = 0; j < 6; ++j) {
            if (m.Liste[j].size() < i) continue;
            // The columns run from 7 and 13 for the first list to 67 and 73 for the sixth, all
            // inside the 74 blanks of the line.
            common::MettiAllineato(riga, 7 + 12 * j, vb::Trim(m.Liste[j][i - 1].first));
            common::MettiAllineato(riga, 13 + 12 * j, vb::Trim(m.Liste[j][i - 1].second));
            scritta = true;
        }
        if (scritta) righe.push_back(std::move(riga));
    }
    return righe;
}

void StampaFreqPosDet(ui::Printer& p, int copie, const FreqPosDetMostrate& m, const std::string& dataOra) {
    const std::string titolo = "Quintara - Frequenza posizione determinata - " + dataOra;
    // The period follows on the same line, so "Tutte " carries its own blank; the wheel codes
    // already end with one.
    const std::string ruote = " Sulla ruota/e di " + (m.Testata.Tutte ? std::string("Tutte ") : SigleConBlank(m.Testata)) +
                              "dal " + m.DataInizio + " al " + m.Testata.DataFine;
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    for (int copia = 1; copia <= copie; ++copia) {
        p.Font.Bold = true;
        p.Print();
        p.Print();
        common::StampaCentrata(p, titolo);
        p.Print();
        common::StampaCentrata(p, ruote);
        p.Print();
        for (const std::string& r : common::RigheDiTesto(m.Testata.Restrizioni)) p.Print(r);
        p.Print();
        p.Tab(69);
        p.Print("Pag. 1");
        StampaTabella(p);
        // 45 rows a page, the second page for the numbers past the 45th; a page the rows fill
        // first (a heading of many restriction lines) goes on on the next under its header.
        common::RigheContate contate(p, 45, [&](int pagina) {
            p.Print();
            p.Font.Bold = true;
            p.Tab(69);
            p.Print("Pag. " + std::to_string(pagina));
            p.Print();
            StampaTabella(p);
        });
        // The loop runs for one or two full blocks of 45, not for the exact count: with 60 numbers
        // allowed it goes to 90, and rows past the lists come out blank.
        const std::size_t ultima = m.NumeriConsentiti >= 46 ? 90 : 45;
        for (std::size_t i = 1; i <= ultima; ++i) {
            // Printed one row at a time so that the page counter gets its turn after each.
            StampaRighe(p, m, i, i);
            // The argument says whether more rows follow; it is false at the last one, where no
            // further page is wanted.
            contate.DopoRiga(i < ultima);
        }
        p.EndDoc();
    }
}

} // namespace stats
