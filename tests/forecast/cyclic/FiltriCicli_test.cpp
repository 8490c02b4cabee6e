// The filters over the shown rows, on hand-worked lists.
#include "forecast/cyclic/FiltriCicli.h"
#include "forecast/cyclic/StampaFrequenzeCicliche.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::cicliche;
using Cicli = std::vector<std::vector<std::int32_t>>;

TEST(CicliFiltri, CapoKeepsOrDropsTheRowsHoldingTheNumber) {
    struct Caso {
        std::vector<std::string> testi;
        int numero;
        bool mantieni;
        std::vector<bool> atteso;
    };
    const Caso casi[] = {
        {{"  01-07", "  02-03", "  07-09"}, 7, true, {true, false, true}},
        {{"  01-07", "  02-03", "  07-09"}, 7, false, {false, true, false}},
        {{"  07", "  17", "  70"}, 7, true, {true, false, false}},
        {{" 7.12", " 1. 2", "12. 7.90"}, 7, true, {true, false, true}},  // personal formations
        {{"01-02-03-07", "07-08-09-10"}, 10, true, {false, true}},       // per-ambo rows, no blanks
        {{}, 7, true, {}},
    };
    for (const auto& c : casi) EXPECT_EQ(FiltroCapo(c.testi, c.numero, c.mantieni), c.atteso) << c.numero;
}

TEST(CicliFiltri, TwoOutingsInTheMostCycles) {
    const Cicli righe = {{1, 0, 1}, {2, 3, 0}, {0, 2, 1}, {2, 2, 2}, {1, 1, 1}};
    EXPECT_EQ(DuePresenzeCiclo(righe, 2), (std::vector<bool>{false, true, false, true, false}));
    // Only three rows have a cycle with two outings: fewer than asked stay.
    EXPECT_EQ(DuePresenzeCiclo(righe, 10), (std::vector<bool>{false, true, true, true, false}));
    // Among equals the first in list order.
    EXPECT_EQ(DuePresenzeCiclo(righe, 1), (std::vector<bool>{false, false, false, true, false}));
}

TEST(CicliFiltri, TotalCoverage) {
    struct Caso {
        const char* nome;
        Cicli righe;
        std::vector<bool> scelte;
        int coperti;
    };
    const Caso casi[] = {
        {"A then C, B adds nothing", {{1, 1, 0}, {0, 1, 0}, {0, 0, 1}}, {true, false, true}, 3},
        {"one row covers all", {{0, 1, 0}, {2, 1, 3}, {1, 0, 0}}, {false, true, false}, 3},
        // Nobody came out in cycle 3: the greedy steps take rows that add nothing.
        {"a cycle nobody covers", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}, {true, true, true}, 3},
        {"nothing came out", {{0, 0}, {0, 0}}, {true, true}, 0},
        // Four greedy steps, then the rows that add a missing cycle in list order.
        {"past the greedy steps",
         {{1, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0},
          {0, 0, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1}},
         {true, true, true, true, true, false, true}, 7},
    };
    for (const auto& c : casi) {
        const auto r = CoperturaTotale(c.righe);
        EXPECT_EQ(r.Scelte, c.scelte) << c.nome;
        EXPECT_EQ(r.Coperti, c.coperti) << c.nome;
    }
}

TEST(CicliStampa, ColumnsOfTheReport) {
    EXPECT_EQ(ColonnaRitardo(0, false), 6);
    EXPECT_EQ(ColonnaRitardo(4, false), 9);
    EXPECT_EQ(ColonnaRitardo(6, false), 15);
    EXPECT_EQ(ColonnaRitardo(0, true), 16);
    // Landscape "Ambi" with 40 cycles: 46 headers, the report shows headers 31 to 46.
    EXPECT_EQ(PrimaColonnaUlteriore(46, 16), 31);
    EXPECT_EQ(PrimaColonnaUlteriore(12, 16), 4);
    // The printout fits (W - p4) / 8 of them: 14 on a landscape "Ambi" line.
    EXPECT_EQ(PrimaColonnaUlteriore(46, (140 - 23) / 8), 33);
    // Formations: the sixteenth further column starts at character 150 and keeps one character.
    std::vector<std::string> formazione{" Mia", "   3", "  12"};
    for (int j = 0; j < 16; ++j) formazione.push_back("  " + std::to_string(10 + j));
    const std::string lunga = RigaCicli(formazione, 16, 4, 150);
    ASSERT_EQ(lunga.size(), 150u);
    EXPECT_EQ(lunga.substr(140), "   24     "); // "  25" at 150: only its first blank
    // Numbers: delay at 6, total at 12, then the mean at 20; a longer header is cut by the next.
    const std::string riga = RigaCicli({"  05", "   3", "  12", "0,75", "   3"}, 6, 4, 40);
    EXPECT_EQ(riga, "  05    3    12    0,75       3         ");
    const auto testata = RigaCicli(CampiIntestazione({"n.", "Ritardo att.", "Sortite tot.", "Media ciclo", "Cicli pres."}), 6, 4, 40);
    EXPECT_EQ(testata, "n.    Rit.  Sort.  Media ciCicli pres.  ");
    ElencoStampaCicli e;
    e.Intestazioni.assign(13, "x");
    EXPECT_FALSE(StampaOrizzontale(e));
    e.Sorte = 1;
    EXPECT_TRUE(StampaOrizzontale(e));
}

} // namespace
