/*
 * Shows 90 numbers with their frequencies as two boxes of 45 rows, either as text lines or on a
 * printer. The cells arrive as ready text in m and are only placed here, at the same columns on
 * both paths; Super changes the title, the blank lines and where the page breaks fall. The printed
 * heading is one lambda, used at the start of each copy and again on a continuation sheet.
 */
#include "stats/games/StampaFrequenzeGioco.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

#include <algorithm>

namespace stats {

namespace {

const std::string BordoFrequenze = "*--------*-----------*   *--------*-----------*";
const std::string TitoliFrequenze = "| Numero | Frequenza |   | Numero | Frequenza |";

std::string TitoloFrequenze(const FrequenzeGiocoMostrate& m) {
    return std::string("Quintara - Frequenze ") + (m.Super ? "Superenalotto" : "10eLotto") + " dal " + m.DataInizio +
           " al " + m.DataFine;
}

// The text right-aligned in the columns da..da+larghezza-1 (from 1), cut at their end.
void MettiCella(std::string& riga, std::size_t da, std::size_t larghezza, const std::string& testo) {
    // Columns count from 1 and string positions from 0, hence da - 1. Replacing larghezza
    // characters with as many keeps the row length, so the cells to the right stay in place: "7"
    // at column 21, width 2, becomes a blank and a 7 in columns 21 and 22.
    riga.replace(da - 1, larghezza, vb::ADestra(testo, larghezza).substr(0, larghezza));
}

} // namespace

std::string NomeRapportoFrequenzeGioco(const FrequenzeGiocoMostrate& m) {
    return m.Super ? "Frequenze_superenalotto" : "Frequenze10eLotto.txt";
}

std::vector<std::string> RapportoFrequenzeGioco(const FrequenzeGiocoMostrate& m) {
    std::vector<std::string> righe{common::Dieci, vb::Centrato(TitoloFrequenze(m)), common::Dieci};
    for (auto& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(r);
    if (m.Super) righe.push_back("");
    const std::string rientro(17, ' ');
    righe.insert(righe.end(), {common::Dieci, rientro + BordoFrequenze, rientro + TitoliFrequenze,
                               rientro + BordoFrequenze, common::Dieci});
    // Entries 0 to 44 fill the left box and 45 to 89 the right: the first row pairs entry 0 with
    // 45, the last 44 with 89.
    for (std::size_t j = 0; j < 45; ++j) {
        std::string riga(60, ' ');
        MettiCella(riga, 21, 2, m.Numeri[j]);
        MettiCella(riga, 31, 4, m.Valori[j]);
        MettiCella(riga, 46, 2, m.Numeri[j + 45]);
        MettiCella(riga, 56, 4, m.Valori[j + 45]);
        righe.push_back(riga);
    }
    return righe;
}

void StampaFrequenzeGioco(ui::Printer& p, int copie, const FrequenzeGiocoMostrate& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 12;
    const std::string titolo = TitoloFrequenze(m);
    const auto testata = [&] {
        p.Font.Bold = true;
        common::StampaCentrata(p, titolo);
        if (m.Super) {
            p.Print();
            p.Print();
        }
        for (const auto& r : common::RigheDiTesto(m.Restrizioni)) p.Print(r);
        p.Print();
        p.Font.Bold = false;
        for (const std::string* r : {&BordoFrequenze, &TitoliFrequenze, &BordoFrequenze}) {
            p.Tab(17);
            p.Print(*r);
        }
        p.Print();
    };
    // A long restriction text leaves less room than the 45 rows: the rows that do not fit go
    // on on the next sheet under the heading again.
    ui::PageHeadingScope seguito(p, [&](ui::Printer&) { testata(); });
    for (int copia = 0; copia < copie; ++copia) {
        // The SuperEnalotto breaks only between copies, the 10eLotto after each one at the foot of
        // the loop: two copies make one break or two.
        if (m.Super && copia > 0) p.NewPage();
        testata();
        for (std::size_t j = 0; j < 45; ++j) {
            p.Font.Bold = true;
            p.Tab(21);
            p.PrintInline(vb::ADestra(m.Numeri[j], 2));
            p.Font.Bold = false;
            p.Tab(31);
            p.PrintInline(vb::ADestra(m.Valori[j], 4));
            p.Font.Bold = true;
            p.Tab(46);
            p.PrintInline(vb::ADestra(m.Numeri[j + 45], 2));
            p.Font.Bold = false;
            p.Tab(56);
            p.Print(vb::ADestra(m.Valori[j + 45], 4));
        }
        if (!m.Super) p.NewPage();
    }
}

} // namespace stats
