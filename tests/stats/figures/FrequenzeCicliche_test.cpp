// The cyclic frequencies on small archives worked out by hand: the division into cycles
// and months, the outings and current delays, the rows, the theoretical lines and the
// longest absences and highest presences.
#include "ArchiviProva.h"

#include "stats/figures/FrequenzeCicliche.h"

#include <gtest/gtest.h>

using common::RecordEstrazione;
using prova::Estrazione;

namespace {

// Builds the parameters for draws up to fine, with all positions chosen. The wheels are given by
// number, 1 for Bari, 2 for Cagliari and 11 for Nazionale. The start of the period stays at its
// default unless a test sets it.
stats::ParametriCicli Cicli(std::int32_t fine, std::int32_t perCiclo, std::initializer_list<int> ruote) {
    stats::ParametriCicli p;
    p.Periodo.Fine = fine;
    p.EstrazioniCiclo = perCiclo;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.Posizioni.fill(true);
    return p;
}

// A filter that refuses the draws of the given days of January.
common::Filtro RifiutaGennaio(std::initializer_list<int> giorni) {
    // Everything is allowed first and the given days are then switched off, so nothing else is
    // refused. The table is indexed by month and day as written: {9} clears entry [1][9], the 9th
    // of January.
    common::Filtro f;
    f.Estrazioni.Attivo = true;
    f.Estrazioni.Giorno.fill(true);
    for (auto& mese : f.Estrazioni.GiornoMese) mese.fill(true);
    for (int g : giorni) f.Estrazioni.GiornoMese[1][static_cast<std::size_t>(g)] = false;
    return f;
}

TEST(FrequenzeCicliche, DivisionIntoCyclesAndTheCompleteCyclesAdjustment) {
    struct Caso {
        std::int32_t estrazioni, perCiclo;
        bool adegua;
        std::int32_t tenute, scartate, inCorso, cicli;
    };
    // 175 draws by 18 make 9 full cycles, 162 draws, with 13 left over. Unadjusted, these 13 form
    // a tenth cycle in progress; adjusted, they are discarded. An exact division such as 180
    // leaves 0 in progress, not 18, and ten draws adjusted leave no cycle at all.
    const Caso casi[] = {
        {180, 18, false, 180, 0, 0, 10}, {175, 18, false, 175, 0, 13, 10}, {175, 18, true, 162, 13, 0, 9},
        {10, 18, true, 0, 10, 0, 0},     {10, 18, false, 10, 0, 10, 1},    {0, 18, false, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        const stats::DivisioneCicli d = stats::DividiInCicli(c.estrazioni, c.perCiclo, c.adegua);
        EXPECT_EQ(d.Estrazioni, c.tenute) << c.estrazioni << "/" << c.perCiclo;
        EXPECT_EQ(d.Scartate, c.scartate) << c.estrazioni << "/" << c.perCiclo;
        EXPECT_EQ(d.InCorso, c.inCorso) << c.estrazioni << "/" << c.perCiclo;
        EXPECT_EQ(d.NumeroCicli, c.cicli) << c.estrazioni << "/" << c.perCiclo;
    }
}

// Six draws on Bari and Cagliari: 17 on both wheels in the first, on Bari in the fifth;
// a stored 95 in the fourth.
std::vector<RecordEstrazione> SeiEstrazioni() {
    // In each draw the first group of five is Bari's and the second Cagliari's.
    return {
        Estrazione("05/01/2021", {{17, 1, 2, 3, 4}, {17, 5, 6, 7, 8}}),
        Estrazione("07/01/2021", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
        Estrazione("09/01/2021", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
        Estrazione("12/01/2021", {{1, 2, 3, 4, 5}, {95, 7, 8, 9, 10}}),
        Estrazione("14/01/2021", {{17, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
        Estrazione("16/01/2021", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
    };
}

TEST(FrequenzeCicliche, OutingsByCycleAndCurrentDelays) {
    const auto arch = SeiEstrazioni();
    // Cycles of four put draws 1 to 4 in the first and draws 5 and 6 in the second, which is still
    // in progress with two draws.
    auto p = Cicli(6, 4, {1, 2});
    stats::ConteggiCicli c = stats::ContaSortiteCicli(arch, p);
    ASSERT_EQ(c.NumeroCicli, 2);
    EXPECT_EQ(c.InCorso, 2);
    EXPECT_EQ(c.EstrazioniValide, 6);
    // Entry 0 is left empty so that keys and counts are both indexed by the cycle's own number,
    // from 1.
    EXPECT_EQ(c.Chiavi, (std::vector<std::string>{"", "1' C", "2' C"}));
    EXPECT_EQ(c.Sortite[1][17], 2) << "two wheels of one draw count two";
    EXPECT_EQ(c.Sortite[2][17], 1);
    EXPECT_EQ(c.Sortite[1][1], 4);
    EXPECT_EQ(c.Sortite[1][5], 4);
    // 6 came out on Cagliari in draws 1, 2 and 3; in the fourth its place is taken by the 95,
    // which isn't counted.
    EXPECT_EQ(c.Sortite[1][6], 3);
    EXPECT_EQ(c.Sortite[1][7], 4) << "after the stored 95 the wheel goes on";
    // 17 last came out in draw 5, and only draw 6 has passed since.
    EXPECT_EQ(c.Ritardo[17], 1);
    EXPECT_EQ(c.Ritardo[1], 0) << "drawn at the period's end";
    EXPECT_EQ(c.Ritardo[11], 6) << "never drawn: every counted draw";

    // A refused draw adds nothing and no delay, and keeps the later draws in their cycles.
    p.Filtro = RifiutaGennaio({9});
    c = stats::ContaSortiteCicli(arch, p);
    EXPECT_EQ(c.EstrazioniValide, 5);
    EXPECT_EQ(c.Sortite[1][1], 3);
    // Draw 5 stays in the second cycle. If cycles were made of accepted draws only, it would be
    // the fourth accepted one and its 17 would move to the first cycle.
    EXPECT_EQ(c.Sortite[2][17], 1);
    EXPECT_EQ(c.Ritardo[11], 5);

    // Only the chosen positions count.
    p = Cicli(6, 4, {1});
    // Index 0 is not a position, so the second entry is position 1. There 1 opens Bari's draws 2,
    // 3 and 4, while 5 is always in fifth place and so never counts.
    p.Posizioni = {false, true, false, false, false, false};
    c = stats::ContaSortiteCicli(arch, p);
    EXPECT_EQ(c.Sortite[1][1], 3);
    EXPECT_EQ(c.Sortite[1][5], 0);
    EXPECT_EQ(c.Ritardo[5], 6);

    // Nazionale alone, never drawn here: no outing, and no draw counts for the delays.
    c = stats::ContaSortiteCicli(arch, Cicli(6, 4, {11}));
    // A draw is valid by period and filter alone, even where the chosen wheel has no numbers. The
    // delays are stricter and advance only on draws the wheel took part in.
    EXPECT_EQ(c.EstrazioniValide, 6);
    EXPECT_EQ(c.Sortite[1][17], 0);
    EXPECT_EQ(c.Ritardo[17], 0);
}

TEST(FrequenzeCicliche, TheDelaysLookBackBeyondThePeriodStart) {
    const auto arch = SeiEstrazioni();
    auto p = Cicli(6, 2, {1});
    // The period is now the sixth draw alone, which makes a single cycle, still incomplete.
    p.Periodo.Inizio = 6;
    const stats::ConteggiCicli c = stats::ContaSortiteCicli(arch, p);
    EXPECT_EQ(c.NumeroCicli, 1);
    EXPECT_EQ(c.Sortite[1][17], 0);
    EXPECT_EQ(c.Ritardo[17], 1) << "its outing in the fifth draw lies before the period";
}

// Draws in January, February and March 2021; January and March chosen.
std::vector<RecordEstrazione> TreMesi() {
    return {
        Estrazione("05/01/2021", {{1, 2, 3, 4, 5}}), Estrazione("16/01/2021", {{1, 2, 3, 4, 6}}),
        Estrazione("02/02/2021", {{1, 2, 3, 4, 7}}), Estrazione("04/03/2021", {{1, 2, 3, 4, 8}}),
        Estrazione("06/03/2021", {{9, 2, 3, 4, 8}}),
    };
}

// With months as blocks the 18 draws per cycle play no part: five draws would make one cycle, but
// two chosen months make two blocks.
TEST(FrequenzeCicliche, MonthBlocksAndMonthsGrouped) {
    const auto arch = TreMesi();
    stats::ParametriCicli p = Cicli(5, 18, {1});
    p.Mesi = true;
    p.MesiScelti[1] = p.MesiScelti[3] = true;
    stats::ConteggiCicli c = stats::ContaSortiteCicli(arch, p);
    ASSERT_EQ(c.NumeroCicli, 2);
    EXPECT_EQ(c.Chiavi, (std::vector<std::string>{"", "Gen 21", "Mar 21"}));
    EXPECT_EQ(c.EstrazioniValide, 4) << "February is not chosen";
    EXPECT_EQ(c.Sortite[1][1], 2);
    EXPECT_EQ(c.Sortite[2][1], 1);
    EXPECT_EQ(c.Sortite[2][8], 2);
    EXPECT_EQ(c.Sortite[1][7], 0);

    // Every January draw refused: its block stays, empty.
    p.Filtro = RifiutaGennaio({5, 16});
    c = stats::ContaSortiteCicli(arch, p);
    // The number of blocks comes from the chosen months found in the archive, not from the draws
    // accepted, so March keeps index 2.
    ASSERT_EQ(c.NumeroCicli, 2);
    EXPECT_EQ(c.Sortite[1][1], 0);
    EXPECT_EQ(c.Sortite[2][1], 1);

    // The filter is emptied before grouping; otherwise January would still count 0.
    p.Filtro = {};
    p.Raggruppa = true;
    c = stats::ContaSortiteCicli(arch, p);
    // Grouped, there is a block for each month of the year, chosen or not, and the index is the
    // month itself: March moves from 2 to 3, and February is there with nothing counted.
    ASSERT_EQ(c.NumeroCicli, 12);
    EXPECT_EQ(c.Chiavi[1], "Gen");
    EXPECT_EQ(c.Chiavi[12], "Dic");
    EXPECT_EQ(c.Sortite[1][1], 2);
    EXPECT_EQ(c.Sortite[3][8], 2);
    EXPECT_EQ(c.Sortite[2][7], 0);
    const stats::TabellaCicli t = stats::TabellaFrequenzeCicliche(c, p, stats::GruppiNumeriCicli(), "n.", 1);
    // Three fixed columns, for the number, the delay and the total, and twelve for the months.
    EXPECT_EQ(t.Intestazioni.size(), 15u);
    EXPECT_EQ(t.Info[0], "4 estrazioni");
    // Four draws of five numbers on one wheel give each number 4 x 5 / 90 = 0,22 expected outings,
    // shown as 0,2.
    EXPECT_EQ(t.Info[1], "Sortite teoriche totali : 0,2");
    for (const std::string& riga : t.Info) EXPECT_EQ(riga.find("Assente"), std::string::npos) << riga;
}

TEST(FrequenzeCicliche, BeyondAHundredCyclesTheOldestShareOneColumn) {
    std::vector<RecordEstrazione> arch;
    for (int d = 0; d < 202; ++d) {
        // Months of 28 days keep every date valid and in rising order.
        const int giorno = d % 28 + 1, mese = d / 28 % 12 + 1;
        char data[11];
        std::snprintf(data, sizeof data, "%02d/%02d/%04d", giorno, mese, 2000 + d / 336);
        // 7 comes out in the first four draws only, so in cycles of two it has two outings in each
        // of the first two cycles and none later.
        arch.push_back(Estrazione(data, {{d < 4 ? 7 : 1, 2, 3, 4, 5}}));
    }
    // 200 draws make exactly 100 cycles and nothing is grouped; 202 make 101, one too many, so the
    // oldest goes into the shared column.
    for (const auto& [fine, raggruppati] : {std::pair{200, 0}, std::pair{202, 1}}) {
        const stats::ConteggiCicli c = stats::ContaSortiteCicli(arch, Cicli(fine, 2, {1}));
        EXPECT_EQ(c.CicliRaggruppati, raggruppati) << fine;
        const auto t = stats::TabellaFrequenzeCicliche(c, Cicli(fine, 2, {1}), stats::GruppiNumeriCicli(), "n.", 1);
        // Three fixed columns and a hundred cycles make 103; the shared column is added to those
        // and doesn't take the place of one.
        ASSERT_EQ(t.Intestazioni.size(), 103u + static_cast<std::size_t>(raggruppati)) << fine;
        if (raggruppati == 0) continue;
        EXPECT_EQ(t.Intestazioni[3], "Primi 1 cicli");
        EXPECT_EQ(t.Intestazioni[4], "2' C");
        EXPECT_EQ(t.Intestazioni.back(), "101' C");
        // The rows start from number 1, so 7 is at index 6. Its cells leave out the caption, so
        // they sit one place before their headings.
        const stats::RigaCicli& sette = t.Righe[6];
        EXPECT_EQ(sette.Celle[1], "   4");
        EXPECT_EQ(sette.Celle[2], "   2") << "the grouped first cycle";
        EXPECT_EQ(sette.Celle[3], "   2");
        EXPECT_EQ(sette.Celle[4], "   0");
    }
}

TEST(FrequenzeCicliche, RowsTheoreticalLinesLongestAbsencesAndHighestPresences) {
    stats::ConteggiCicli c;
    c.NumeroCicli = 5;
    c.EstrazioniValide = 90;
    c.NumeroRuote = 1;
    c.NumeroPosizioni = 5;
    c.Chiavi = {"", "1' C", "2' C", "3' C", "4' C", "5' C"};
    c.Sortite.assign(6, {});
    // Each row is a number and each column a cycle, while Sortite is indexed by cycle first, so
    // the loop below swaps them. A is absent in cycles 3 to 5 and C in 1 to 3, both three in a
    // row; B and C reach the top presence of 3 in cycles 2 and 4.
    const int sortite[3][5] = {{1, 1, 0, 0, 0}, {0, 3, 0, 0, 1}, {0, 0, 0, 3, 0}};
    for (std::size_t n = 1; n <= 3; ++n)
        for (std::size_t k = 1; k <= 5; ++k) c.Sortite[k][n] = sortite[n - 1][k - 1];
    c.Ritardo[1] = 4;
    c.Ritardo[3] = 7;
    const std::vector<stats::GruppoCicli> gruppi = {{" A", "", "A", {1}}, {" B", "", "B", {2}}, {" C", "", "C", {3}}};
    // The last argument is the size of the groups. For single numbers 90 draws of five on one
    // wheel give 90 x 5 / 90 = 5,0 expected outings, or 1,0 in each of the five cycles.
    const stats::TabellaCicli t = stats::TabellaFrequenzeCicliche(c, Cicli(90, 18, {1}), gruppi, "n.", 1);
    EXPECT_EQ(t.Intestazioni,
              (std::vector<std::string>{"n.", "Ritardo att.", "Sortite tot.", "1' C", "2' C", "3' C", "4' C", "5' C"}));
    EXPECT_EQ(t.Righe[0].Testo, " A");
    // The delay comes first, then the total, then one cell per cycle, each padded to four
    // characters.
    EXPECT_EQ(t.Righe[0].Celle, (std::vector<std::string>{"   4", "   2", "   1", "   1", "   0", "   0", "   0"}));
    EXPECT_EQ(t.Righe[1].Celle[1], "   4");
    // C's run of three ties A's, B's later run of two is no record.
    EXPECT_EQ(t.Info, (std::vector<std::string>{
                          "90 estrazioni - 5 cicli",
                          "Media teorica per ciclo : 1,0",
                          "Sortite teoriche totali : 5,0",
                          "Assente per    3 cicli consecutivi: C",
                          "Assente per    3 cicli consecutivi: A",
                          "Max   3 presenze: C nel     4° ciclo",
                          "Max   3 presenze: B nel     2° ciclo",
                      }));
    c.InCorso = 3;
    // Size 0 means the groups have no common size, so no expected value can be given and the
    // absences move up to the second line.
    const auto senza = stats::TabellaFrequenzeCicliche(c, Cicli(90, 18, {1}), gruppi, "n.", 0);
    EXPECT_EQ(senza.Info[0], "90 estrazioni - 5 cicli  (5° in corso da 3 estrazioni)");
    EXPECT_EQ(senza.Info[1], "Assente per    3 cicli consecutivi: C") << "no theoretical lines";
}

TEST(FrequenzeCicliche, GroupsOfPresetAndPersonalFormations) {
    // The dotted text is split into the group's numbers, while the index given beside it is used
    // for the name and, when the text is too long, for the caption.
    const auto preset =
        stats::GruppiPredefinitiCicli({{1, " 1.12.23.34.45.56.67.78.89"}, {3, " 3.14"}}, "Controfigura", false);
    ASSERT_EQ(preset.size(), 2u);
    EXPECT_EQ(preset[0].Testo, "   1") << "a long caption gives way to the index";
    EXPECT_EQ(preset[0].Numeri, (std::vector<int>{1, 12, 23, 34, 45, 56, 67, 78, 89}));
    EXPECT_EQ(preset[0].Nome, "Controfigura  1");
    EXPECT_EQ(preset[1].Testo, "  3.14");
    const auto gemelli = stats::GruppiPredefinitiCicli({{1, "11 "}, {8, "88 "}}, "Gemelli", true);
    EXPECT_EQ(gemelli[1].Testo, " 88 ");
    // With the last argument true the name comes from the number itself, 88, and not from the
    // index 8.
    EXPECT_EQ(gemelli[1].Nome, "n. 88");
    EXPECT_EQ(gemelli[1].Numeri, (std::vector<int>{88}));

    auto personali = stats::GruppiPersonaliCicli({" 5.12", "90. 1"}, "Mia");
    // The size shared by all the groups, here two. When sizes differ the answer is 0, the value
    // that leaves out the theoretical lines of the table.
    EXPECT_EQ(stats::NumeriPerGruppo(personali), 2u);
    EXPECT_EQ(personali[1].Numeri, (std::vector<int>{90, 1}));
    EXPECT_EQ(personali[1].Nome, "Mia  2");
    personali = stats::GruppiPersonaliCicli({" 5.12", " 1. 2. 3", "10.20.30.40.50.60.70"}, "Mia");
    EXPECT_EQ(stats::NumeriPerGruppo(personali), 0u) << "not all of one size";
    EXPECT_EQ(personali[2].Testo, "   3");
    // A part of a damaged formations file that is no number reads as no number of a wheel.
    EXPECT_EQ(stats::GruppiPersonaliCicli({" 5.1d999"}, "Mia")[0].Numeri, (std::vector<int>{5, 0}));

    // A formation's current delay is the least of its numbers'.
    stats::ConteggiCicli c;
    // No cycles are counted here, so the row's first cell depends on the delays alone: the lesser
    // of 9 and 4.
    c.Sortite.assign(1, {});
    c.Ritardo[5] = 9;
    c.Ritardo[12] = 4;
    const auto t =
        stats::TabellaFrequenzeCicliche(c, Cicli(0, 18, {1}), stats::GruppiPersonaliCicli({" 5.12"}, "Mia"), "Mia", 2);
    EXPECT_EQ(t.Righe[0].Celle[0], "   4");
}

} // namespace
