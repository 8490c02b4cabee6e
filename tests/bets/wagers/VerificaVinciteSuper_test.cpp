// SuperEnalotto categories and 10eLotto points of one bet against one draw.
#include "bets/wagers/VerificaVincite10eLotto.h"
#include "bets/wagers/VerificaVinciteSuper.h"

#include <gtest/gtest.h>

using bets::GiocataSuper;

TEST(VerificaVinciteSuper, CategoriesOfBothPanelsAndSuperstars) {
    // Drawn 1..6, jolly 7, superstar 8.
    const std::array<std::int32_t, 8> draw{1, 2, 3, 4, 5, 6, 7, 8};
    // A bet is written as panel A, panel B, superstar A, superstar B, with 0 for a superstar not
    // played.
    struct Caso {
        GiocataSuper g;
        std::string atteso;
    };
    // Each panel gives only its best category: ten numbers holding all six and the jolly read
    // "Sei" alone. The jolly counts only beside five hits, so 1 2 3 4 7 stays "Quattro" while 1 2
    // 3 4 5 7 becomes "Cinque + 1". A matched superstar is named even when its panel wins nothing,
    // and the parts are joined by commas.
    const std::vector<Caso> casi{
        {{{1, 2, 3, 4, 80, 81}, {}, 0, 0}, "Quattro"},
        {{{1, 2, 3, 4, 7, 81}, {}, 0, 0}, "Quattro"},
        {{{1, 2, 3, 4, 5, 7}, {}, 0, 0}, "Cinque + 1"},
        {{{1, 2, 3, 4, 5, 80}, {}, 0, 0}, "Cinque"},
        {{{1, 2, 3, 4, 5, 6}, {}, 0, 0}, "Sei"},
        {{{1, 2, 3, 4, 5, 6, 7, 80, 81, 82}, {}, 0, 0}, "Sei"},
        {{{80, 81, 82, 83, 84, 85}, {}, 8, 0}, "Superstar A"},
        {{{1, 2, 3, 83, 84, 85}, {}, 8, 0}, "Tre, Superstar A"},
        {{{1, 2, 3, 83, 84, 85}, {4, 5, 80, 81, 82, 83}, 0, 0}, "Tre, Due"},
        {{{80, 81, 82, 83, 84, 85}, {4, 5, 80, 81, 82, 83}, 0, 8}, "Due, Superstar B"},
        {{{80, 81, 82, 83, 84, 85}, {}, 9, 0}, ""},
    };
    for (const Caso& c : casi) EXPECT_EQ(bets::DescrizioneVincita(c.g, draw), c.atteso) << c.atteso;
    // A draw without superstar never pays one.
    const std::array<std::int32_t, 8> senza{1, 2, 3, 4, 5, 6, 7, 0};
    // Here the bet's 0 equals the draw's 0, and two missing superstars must not count as a match.
    EXPECT_EQ(bets::DescrizioneVincita({{80, 81, 82, 83, 84, 85}, {}, 0, 0}, senza), "");
}

TEST(VerificaVincite10eLotto, PrizeForOneEuroByNumbersPlayedAndMatched) {
    struct Caso {
        int giocati, presi;
        const char* punti; // nullptr: no prize
        std::int32_t premio;
    };
    // The prize depends on both counts, and more matches do not always pay more: with seven
    // numbers, none matched pays 1 and three matched pay nothing.
    const Caso casi[] = {
        {1, 1, "Uno", 3},      {1, 0, nullptr, 0},     {2, 2, "Due", 14},       {2, 1, nullptr, 0},
        {3, 2, "Due", 2},      {3, 3, "Tre", 45},      {4, 2, "Due", 1},        {4, 4, "Quattro", 90},
        {5, 2, "Due", 1},      {5, 3, "Tre", 4},       {5, 5, "Cinque", 140},   {6, 2, nullptr, 0},
        {6, 3, "Tre", 2},      {6, 6, "Sei", 1000},    {7, 0, "Zero", 1},       {7, 3, nullptr, 0},
        {7, 7, "Sette", 1600}, {8, 0, "Zero", 1},      {8, 4, nullptr, 0},      {8, 8, "Otto", 10000},
        {9, 0, "Zero", 2},     {9, 6, "Sei", 40},      {9, 9, "Nove", 100000},  {10, 0, "Zero", 2},
        {10, 4, nullptr, 0},   {10, 5, "Cinque", 5},   {10, 6, "Sei", 15},      {10, 9, "Nove", 20000},
        {10, 10, "Dieci", 1000000},
        // Outside the game: no numbers, more than ten, more matches than numbers.
        {0, 0, nullptr, 0},    {11, 5, nullptr, 0},    {3, 4, nullptr, 0},
    };
    for (const Caso& c : casi) {
        const auto p = bets::Punti10eLotto(c.giocati, c.presi);
        SCOPED_TRACE(std::to_string(c.giocati) + " played, " + std::to_string(c.presi) + " matched");
        // Stops the test on a mismatch, so past the next line p holds a value and c.punti is not
        // null.
        ASSERT_EQ(p.has_value(), c.punti != nullptr);
        if (!p) continue;
        EXPECT_EQ(p->Descrizione, c.punti);
        EXPECT_EQ(p->Moltiplicatore, c.premio);
    }
}

TEST(VerificaVincite10eLotto, BetsArePricedByTheirOwnCountOfNumbers) {
    auto E = [](double euro) { return bets::Importo::Da(euro); };
    // The drawn numbers sit at 1 to 20; slot 0 is unused and stays 0.
    std::array<std::int32_t, 21> draw{};
    for (int i = 1; i <= 20; ++i) draw[static_cast<std::size_t>(i)] = i * 4; // 4, 8, .. 80
    const std::vector<bets::Giocata10eLotto> giocate{
        {{4, 8, 12, 16, 20, 24, 28, 32, 36, 40}, E(1)}, // ten out
        {{4, 8, 12, 16, 20}, E(2)},                     // five of five
        {{4, 8, 12, 16, 20, 24}, E(1)},                 // six of six: not the ten-number table's 15
        {{1, 2, 3}, E(1.5)},                            // none of three: no prize
        {{1, 2, 3, 5, 6, 7, 9}, E(0.5)},                // none of seven
        {{4, 8, 12, 16, 1, 2, 3, 5, 6, 7}, E(1)},       // four of ten: not listed
        {{1, 2, 3, 5, 6, 7, 9, 10, 11, 13}, E(0)},      // none of ten, no stake
    };
    // Only winning bets give a row, and each row keeps the bet's place in the list counted from 1.
    // Bets 4 and 6 win nothing, so the rows read 1, 2, 3, 5, 7.
    auto righe = bets::VerificaGiocate10eLotto(giocate, draw);
    std::vector<std::string> out;
    for (const auto& r : righe) out.push_back(std::to_string(r.Giocata) + " " + r.Punti + " " + r.Vincita.Testo());
    // The win is the prize for one euro times the stake: five of five at 2 euro is 140 x 2 =
    // 280,00, and none of seven at 0.50 is 0,50. The last bet has a winning pattern but no stake,
    // so its row stays with 0,00.
    EXPECT_EQ(out, (std::vector<std::string>{"1 Dieci 1.000.000,00", "2 Cinque 280,00", "3 Sei 1.000,00",
                                             "5 Zero 0,50", "7 Zero 0,00"}));
}
