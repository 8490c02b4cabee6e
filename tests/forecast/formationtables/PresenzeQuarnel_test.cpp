// The presence table: wheel letters, sorted cells that add up, counts by presences and
// the wrapping of a long list of numbers.
#include "forecast/formationtables/PresenzeQuarnel.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::quarnel;

TEST(QuarnelPresenze, LettersAddUpInCharacterOrder) {
    std::string lettere;
    // The letters already ascend with the wheel number, so sorting a cell by character also sorts
    // it by wheel; wheel 8 is R.
    for (int w = 1; w <= 11; ++w) lettere += LetteraRuota(w);
    EXPECT_EQ(lettere, "BCFGMNPRTVZ");

    CellePresenze celle = CelleVuote();
    AggiungiPresenze(celle, {"45-46 ", "45-3 ", "45-99-x "}, LetteraRuota(8));
    EXPECT_EQ(celle[45], " RRR");
    EXPECT_EQ(celle[46], " R");
    // B arrives after the R marks and M before B, yet both cells come out sorted. The leading
    // blank sorts before the letters and stays in front.
    AggiungiPresenze(celle, {"45 "}, LetteraRuota(1));
    AggiungiPresenze(celle, {"46 "}, LetteraRuota(5));
    AggiungiPresenze(celle, {"46 "}, LetteraRuota(1));
    EXPECT_EQ(celle[45], " BRRR");
    EXPECT_EQ(celle[46], " BMR");
    EXPECT_EQ(celle[1], " ");
}

TEST(QuarnelPresenze, NumbersGroupByTheirCount) {
    CellePresenze celle = CelleVuote();
    auto righe = RaggruppaPresenze(celle);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].Presenze, 0);
    // All of 1..90 in one row: 9 + 81 * 2 = 171 digits plus 89 dashes.
    EXPECT_EQ(righe[0].Numeri.size(), 260u);

    // 88 appears once in the first formation and twice in the second, which makes 3: a repeat
    // inside one formation counts again.
    AggiungiPresenze(celle, {"3-17-45-88", "17-88-88"}, 'B');
    righe = RaggruppaPresenze(celle);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1].Presenze, 1);
    EXPECT_EQ(righe[1].Numeri, "3-45");
    EXPECT_EQ(righe[2].Numeri, "17");
    EXPECT_EQ(righe[3].Presenze, 3);
    EXPECT_EQ(righe[3].Numeri, "88");
}

TEST(QuarnelPresenze, LongListsWrapAtDashesWithoutSplittingNumbers) {
    std::string tutti;
    for (int n = 1; n <= 90; ++n) tutti += (n > 1 ? "-" : "") + std::to_string(n);
    const auto pezzi = PezziPresenze(tutti);
    // The first piece ends at 27 (71 characters), since adding -28 would make 74. The next two
    // hold 24 numbers each and the last holds 76 to 90. The three dashes at the breaks are
    // dropped: 257 + 3 = 260.
    ASSERT_EQ(pezzi.size(), 4u);
    EXPECT_EQ(pezzi[0].size(), 71u);
    EXPECT_EQ(pezzi[1].size(), 71u);
    EXPECT_EQ(pezzi[2].size(), 71u);
    EXPECT_EQ(pezzi[3].size(), 44u);
    std::string unito;
    for (const auto& p : pezzi) {
        EXPECT_NE(p.front(), '-');
        EXPECT_NE(p.back(), '-');
        unito += (unito.empty() ? "" : "-") + p;
    }
    EXPECT_EQ(unito, tutti);

    // 73 characters stay on one line, 74 take two.
    std::string settantatre = "1-2-3-4-5-6-7-8-9";
    // The loop overshoots to 74 characters at -28. Cutting to 72 leaves the text ending in 27 and
    // a dash, so the added 9 is a whole number and the later 1 turns it into 91.
    for (int n = 10; settantatre.size() < 72; ++n) settantatre += "-" + std::to_string(n);
    settantatre = settantatre.substr(0, 72) + "9";
    ASSERT_EQ(settantatre.size(), 73u);
    EXPECT_EQ(PezziPresenze(settantatre).size(), 1u);
    EXPECT_EQ(PezziPresenze(settantatre + "1").size(), 2u);
}

} // namespace
