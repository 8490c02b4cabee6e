// The browser's delay and frequency counts, the finds and the row sums on small archives.
#include "archive/browser/RicercheConsulta.h"
#include "archive/browser/RitardiConsulta.h"

#include "ArchiviProva.h"

#include <gtest/gtest.h>

using namespace archive;

namespace {

// Bari of five draws; the fourth has no numbers on Bari.
std::vector<common::RecordEstrazione> CinqueBari() {
    return {prova::Estrazione("02/01/1990", {{1, 2, 3, 4, 5}}), prova::Estrazione("04/01/1990", {{6, 7, 8, 9, 10}}),
            prova::Estrazione("06/01/1990", {{1, 11, 12, 13, 14}}), prova::Estrazione("09/01/1990", {{0, 0, 0, 0, 0}}),
            prova::Estrazione("11/01/1990", {{2, 15, 16, 17, 18}})};
}

} // namespace

TEST(RitardiConsulta, DelaysCountOnlyTheDrawsOfTheWheel) {
    const auto a = CinqueBari();
    auto r = RitardiRuota(a, 1, 5);
    EXPECT_EQ(r[2], 0);  // drawn at p itself
    EXPECT_EQ(r[1], 1);  // the draw without Bari is not counted
    EXPECT_EQ(r[6], 2);
    EXPECT_EQ(r[3], 3);
    EXPECT_EQ(r[90], 4); // never drawn: every draw of the wheel
    // From the draw before draw 1 nothing is read.
    r = RitardiRuota(a, 1, 0);
    EXPECT_EQ(r, (std::array<int, 91>{}));
    r = RitardiRuota(a, 1, 1);
    EXPECT_EQ(r[5], 0);
    EXPECT_EQ(r[6], 1);
    // A wheel with no numbers at all: nothing is a draw of it.
    EXPECT_EQ(RitardiRuota(a, 11, 5)[1], 0);
}

TEST(RitardiConsulta, FrequenciesAndTheMarksOfTheExtremes) {
    const auto a = CinqueBari();
    auto f = FrequenzeRuota(a, 1, 1, 5);
    EXPECT_EQ(f[1], 2);
    EXPECT_EQ(f[2], 2);
    EXPECT_EQ(f[6], 1);
    EXPECT_EQ(f[90], 0);
    f = FrequenzeRuota(a, 1, -3, 2); // clamped to the archive
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[11], 0);
    const std::vector<int> valori{3, 1, 3, 2};
    EXPECT_EQ(EstremiVisualizzati(valori), (std::vector<int>{1, 2, 1, 0}));
    const std::vector<int> uguali{0, 0, 0};
    EXPECT_EQ(EstremiVisualizzati(uguali), (std::vector<int>{2, 2, 2})); // all equal: all blue
}

TEST(RicercheConsulta, NumbersCountOncePerBoxAtEveryRedraw) {
    GrigliaConsulta g{};
    g[1] = g[6] = g[12] = 17;
    g[20] = 5;
    std::array<bool, 91> cercati{};
    cercati[17] = true;
    std::array<std::int32_t, 91> conta{};
    auto trovati = TrovaNumeri(g, cercati, conta);
    EXPECT_EQ(conta[17], 3);
    EXPECT_TRUE(trovati[6]);
    EXPECT_FALSE(trovati[20]);
    TrovaNumeri(g, cercati, conta);
    EXPECT_EQ(conta[17], 6);
}

TEST(RicercheConsulta, PairSumsAndDistancesWithinARow) {
    GrigliaConsulta g{};
    const int riga[] = {10, 20, 50, 70, 0};
    for (int p = 0; p < 5; ++p) g[static_cast<std::size_t>(p)] = riga[p];
    struct Caso {
        std::array<int, 6> cercati;
        bool distanze, fuori90;
        std::array<std::int32_t, 6> totali;
        std::array<int, 5> slot; // of the five boxes of row 1
    };
    const Caso casi[] = {
        {{30}, false, false, {1}, {0, 0, -1, -1, -1}},
        {{30}, false, true, {2}, {0, 0, 0, 0, -1}},          // 50 + 70 = 120 less 90
        {{0, 100}, false, true, {0, 0}, {-1, -1, -1, -1, -1}}, // above 90 never; 0 never sought
        {{30, 30}, false, false, {1, 1}, {1, 1, -1, -1, -1}},  // the last slot's colour
        {{10}, true, false, {2}, {0, 0, -1, -1, 0}},          // 10 - 20 and 10 - 0 (an empty box is 0)
        {{20}, true, false, {2}, {-1, 0, 0, 0, 0}},           // 20 - 0 and 50 - 70
    };
    for (const Caso& c : casi) {
        std::array<std::int32_t, 6> totali{};
        const auto slot = TrovaCoppie(g, c.cercati, c.distanze, c.fuori90, totali);
        EXPECT_EQ(totali, c.totali) << c.cercati[0];
        for (std::size_t p = 0; p < 5; ++p) EXPECT_EQ(slot[p], c.slot[p]) << c.cercati[0] << " box " << p + 1;
    }
}

TEST(RicercheConsulta, RowSumsTakeNinetyOffAsTheyGo) {
    GrigliaConsulta g{};
    const int riga[] = {80, 70, 5, 0, 0};
    for (int p = 0; p < 5; ++p) g[static_cast<std::size_t>(p + 5)] = riga[p];
    const auto s = SommeRighe(g);
    EXPECT_EQ(s[1], 65);
    EXPECT_EQ(s[0], 0);
}
