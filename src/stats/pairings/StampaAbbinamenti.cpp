/*
 * Lays out the four lists of the pairings window as a text report and as a printout. Testata and
 * CelleRiga supply the wording and cells for both, with a flag for the small differences between
 * them; the two outputs then place the same cells at the same column numbers. All data comes from
 * the AbbinamentiMostrati passed in, already as text, and nothing is counted or sorted again.
 */
#include "stats/pairings/StampaAbbinamenti.h"

#include "common/TestataRapporto.h"
#include "vb/vb.h"

namespace stats {

namespace {

const std::array<const char*, 4> TestaTabella{
    "*----------------------*-----------*------------*-----------*",
    "| Abbinamento assoluto | in decina | in cadenza | in figura |",
    "*----------------------*-----------*------------*-----------*",
    "  Num.sor.    Num.sor.   Num. sor.   Num. sor.    Num. sor.",
};
// Five slots for four lists: the first two both belong to Assoluto, which is split in halves, and
// the others to decina, cadenza and figura. They have to stay in step with the widths of
// TestaTabella.
constexpr std::array<std::size_t, 5> ColonneCelle{13, 25, 36, 48, 61};

// The cells of body row r (from 1): column slot and text; the printout parts the class
// lists' number from its frequency by two blanks.
std::vector<std::pair<std::size_t, std::string>> CelleRiga(const AbbinamentiMostrati& m, std::size_t r, bool stampa) {
    std::vector<std::pair<std::size_t, std::string>> celle;
    auto cella = [&](std::size_t colonna, std::size_t lista, std::size_t riga) {
        const auto& l = m.Liste[lista];
        // A list that ends before this row gives no cell, so the result may hold fewer than five
        // cells or none; each cell carries its own column for that reason.
        if (riga == 0 || riga > l.size()) return;
        const std::string separatore = stampa && lista > 0 ? "  (" : " (";
        celle.emplace_back(colonna, vb::ADestra(vb::Trim(l[riga - 1].first), 2) + separatore +
                                        vb::ADestra(vb::Trim(l[riga - 1].second), 2) + ")");
    };
    cella(ColonneCelle[0], 0, r);
    // The second half of Assoluto sits beside the first: table row 5 shows its entries 5 and 50.
    // With the chosen number left out there are at most 89 entries, so 45 rows are enough.
    cella(ColonneCelle[1], 0, r + 45);
    for (std::size_t k = 1; k <= 3; ++k) cella(ColonneCelle[k + 1], k, r);
    return celle;
}

std::string Ruote(const AbbinamentiMostrati& m, bool stampa) {
    std::string s = m.Tutte ? "Tutte" : "";
    // With all wheels chosen the report stops at "Tutte", while the printout goes on to the wheel
    // codes.
    if (!m.Tutte || stampa)
        for (const std::string& sigla : m.Sigle) s += sigla + " ";
    return s;
}

std::array<std::string, 4> Testata(const AbbinamentiMostrati& m, bool stampa) {
    return {"Quintara - Abbinamenti - " + m.DataOra, "Numero " + m.Numero + " sulla ruota/e di " + Ruote(m, stampa),
            "Dal " + m.DataDa + " al " + m.DataA, m.Casi};
}

} // namespace

std::string NomeRapportoAbbinamenti(const AbbinamentiMostrati& m) {
    std::string nome = "Abbinamenti_" + m.Numero;
    if (m.Tutte) nome += "_Tutte";
    else
        for (const std::string& sigla : m.Sigle) nome += "_" + sigla;
    return nome;
}

std::vector<std::string> RapportoAbbinamenti(const AbbinamentiMostrati& m) {
    const auto t = Testata(m, false);
    std::vector<std::string> righe = common::TestataRapporto({{t[0]}, {t[1], t[2], t[3]}});
    for (std::string& r : common::RigheDiTesto(m.Restrizioni)) righe.push_back(std::move(r));
    // Pushed even when empty, which leaves a blank line in the report; the printout skips it
    // instead.
    righe.push_back(m.Posizioni);
    for (const char* r : TestaTabella) righe.push_back(std::string(9, ' ') + r);
    righe.push_back(common::Dieci);
    for (std::size_t r = 1; r <= 45; ++r) {
        std::string riga(80, ' ');
        for (const auto& [colonna, testo] : CelleRiga(m, r, false)) common::MettiInColonna(riga, colonna, testo);
        // Rows without cells are kept as empty lines, so the table body is 45 lines long whatever
        // the lists hold. Blanks on the right are needed only while cells are being placed.
        righe.push_back(vb::RTrim(riga));
    }
    return righe;
}

void StampaAbbinamenti(ui::Printer& p, int copie, const AbbinamentiMostrati& m) {
    p.Font.Name = "Courier New";
    p.Font.Size = 10;
    const auto t = Testata(m, true);
    // The font name and size are set once, but bold is switched on again for each copy because the
    // body of the copy before left it off.
    for (int copia = 1; copia <= copie; ++copia) {
        p.Font.Bold = true;
        p.Print();
        p.Print();
        common::StampaCentrata(p, t[0]);
        p.Print();
        for (std::size_t i = 1; i <= 3; ++i) common::StampaCentrata(p, t[i]);
        p.Print();
        p.Font.Bold = false;
        for (const std::string& r : common::RigheDiTesto(m.Restrizioni)) p.Print(r);
        if (!m.Posizioni.empty()) p.Print(m.Posizioni);
        p.Print();
        for (const char* r : TestaTabella) {
            p.Tab(10);
            p.Print(r);
        }
        p.Print();
        for (std::size_t r = 1; r <= 45; ++r) {
            const auto celle = CelleRiga(m, r, true);
            // Unlike the report, the printout passes over empty rows, so short lists give a
            // shorter table.
            if (celle.empty()) continue;
            for (const auto& [colonna, testo] : celle) {
                // Tab moves to the cell's column and PrintInline stays on the line; the line is
                // closed only after the last cell.
                p.Tab(static_cast<int>(colonna));
                p.PrintInline(testo);
            }
            p.Print();
        }
        p.EndDoc();
    }
}

} // namespace stats
