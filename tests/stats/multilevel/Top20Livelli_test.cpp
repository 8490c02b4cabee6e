// The Top 20 summary: the top group of each level with the groups tied with it, the
// count of the numbers over all rows and the marking of the most frequent ones.
#include "Top20Prova.h"

#include "common/ArchivioLotto.h"
#include "stats/multilevel/Top20Livelli.h"

#include <gtest/gtest.h>

using stats::ModoRuoteMultilivello;
using top20prova::Gruppo;
using top20prova::Passo;

namespace {

class RitMulti3Top10Riepilogo : public ::testing::Test {
protected:
    void SetUp() override { common::CaricaNomiRuote(); }
    // Level, numbers, wheels and delay of a row, one text.
    static std::string Testo(const stats::RigaTop20& r) {
        std::string t = r.Livello + "|";
        for (const auto& n : r.Numeri) t += n + "|";
        return t + r.Ruote + "|" + r.Ritardo;
    }
};

TEST_F(RitMulti3Top10Riepilogo, EachLevelGivesItsTopGroupAndTheGroupsTiedWithIt) {
    std::vector<std::vector<stats::GruppoRitardo>> primo(10), secondo(10);
    // Three groups share the greatest delay; the fourth has less and is left out.
    primo[0] = {Gruppo({5}, 0, 40), Gruppo({7}, 1, 40), Gruppo({9}, 0, 40), Gruppo({11}, 1, 39), Gruppo({12}, 0, 39)};
    // A tie below the top is not the top.
    primo[1] = {Gruppo({20}, 2, 50), Gruppo({21}, 0, 40), Gruppo({22}, 0, 40)};
    for (int l = 2; l < 10; ++l) primo[static_cast<std::size_t>(l)] = {Gruppo({30 + l}, 0, 100 * l)};
    // Delays of four and five digits stay whole.
    secondo[0] = {Gruppo({60}, 1, 1234)};
    secondo[1] = {Gruppo({61}, 1, 12345)};
    for (int l = 2; l < 10; ++l) secondo[static_cast<std::size_t>(l)] = {Gruppo({70 + l}, 0, 3)};

    const auto r = stats::CalcolaRiepilogoTop20(Passo(primo), Passo(secondo), top20prova::Livelli(), 1,
                                                ModoRuoteMultilivello::Una);
    ASSERT_EQ(r.Righe.size(), 22u);
    EXPECT_EQ(Testo(r.Righe[0]), " 1| 5|BA|  40");
    EXPECT_EQ(Testo(r.Righe[1]), " 1| 7|NA|  40");
    EXPECT_EQ(Testo(r.Righe[2]), " 1| 9|BA|  40");
    EXPECT_EQ(Testo(r.Righe[3]), " 2|20|BA NA|  50");
    EXPECT_EQ(Testo(r.Righe[4]), " 3|32|BA| 200");
    EXPECT_EQ(Testo(r.Righe[12]), "11|60|NA|1234");
    EXPECT_EQ(Testo(r.Righe[13]), "12|61|NA|12345");
    EXPECT_EQ(Testo(r.Righe[21]), "20|79|BA|   3");
}

TEST_F(RitMulti3Top10Riepilogo, NoNumberTwiceMarksEveryNumber) {
    std::vector<std::vector<stats::GruppoRitardo>> primo(10), secondo(10);
    for (int l = 0; l < 10; ++l) {
        primo[static_cast<std::size_t>(l)] = {Gruppo({3 * l + 1, 3 * l + 2, 3 * l + 3}, 0, 9)};
        secondo[static_cast<std::size_t>(l)] = {Gruppo({3 * l + 31, 3 * l + 32, 3 * l + 33}, 0, 9)};
    }
    const auto r = stats::CalcolaRiepilogoTop20(Passo(primo), Passo(secondo), top20prova::Livelli(), 3,
                                                ModoRuoteMultilivello::Tutte);
    EXPECT_EQ(r.Massimo, 1);
    ASSERT_EQ(r.Righe.size(), 20u);
    EXPECT_EQ(Testo(r.Righe[19]), "20|58|59|60|Tutte sel.|   9");
    for (const auto& riga : r.Righe) EXPECT_EQ(riga.Evidenziati, std::vector<bool>(3, true)) << Testo(riga);
}

TEST_F(RitMulti3Top10Riepilogo, ANumberInTwoRowsOfOneLevelCountsTwice) {
    std::vector<std::vector<stats::GruppoRitardo>> primo(10), secondo(10);
    primo[0] = {Gruppo({5, 7}, 0, 30), Gruppo({5, 9}, 0, 30)};
    primo[1] = {Gruppo({7, 11}, 1, 20)};
    const auto r = stats::CalcolaRiepilogoTop20(Passo(primo), Passo(secondo), top20prova::Livelli(), 2,
                                                ModoRuoteMultilivello::Una);
    EXPECT_EQ(r.Conteggio[5], 2);
    EXPECT_EQ(r.Conteggio[7], 2);
    EXPECT_EQ(r.Conteggio[9], 1);
    EXPECT_EQ(r.Massimo, 2);
    EXPECT_EQ(r.Righe[0].Evidenziati, (std::vector<bool>{true, true}));  // 5 7
    EXPECT_EQ(r.Righe[1].Evidenziati, (std::vector<bool>{true, false})); // 5 9
    EXPECT_EQ(r.Righe[2].Evidenziati, (std::vector<bool>{true, false})); // 7 11
}

// A level without a group (every group excluded, or a pass that stopped before the
// level's list) keeps its place with "N.D." and counts nothing; no cell is read that
// the list does not hold.
TEST_F(RitMulti3Top10Riepilogo, ALevelWithoutRowsShowsNotAvailableAndCountsNothing) {
    std::vector<std::vector<stats::GruppoRitardo>> primo(10);
    primo[0] = {Gruppo({8, 9}, 0, 12)};
    stats::RisultatoMultilivello fermato; // the second pass stopped before any list
    const auto r = stats::CalcolaRiepilogoTop20(Passo(primo), fermato, top20prova::Livelli(), 2,
                                                ModoRuoteMultilivello::Una);
    ASSERT_EQ(r.Righe.size(), 20u);
    EXPECT_EQ(Testo(r.Righe[0]), " 1| 8| 9|BA|  12");
    EXPECT_EQ(Testo(r.Righe[1]), " 2||||N.D.");
    EXPECT_EQ(Testo(r.Righe[19]), "20||||N.D.");
    EXPECT_EQ(r.Righe[1].Evidenziati, (std::vector<bool>{false, false}));
    EXPECT_EQ(r.Massimo, 1);
    EXPECT_EQ(r.Righe[0].Evidenziati, (std::vector<bool>{true, true}));

    // Nothing at all: every level "N.D.", nothing marked.
    const auto vuoto = stats::CalcolaRiepilogoTop20(Passo({}), fermato, top20prova::Livelli(), 1,
                                                    ModoRuoteMultilivello::Una);
    ASSERT_EQ(vuoto.Righe.size(), 20u);
    EXPECT_EQ(vuoto.Massimo, 0);
    for (const auto& riga : vuoto.Righe) EXPECT_EQ(riga.Evidenziati, std::vector<bool>{false});
}

} // namespace
