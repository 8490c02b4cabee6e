// SuperEnalotto categories and 10eLotto points of one bet against one draw.
#include "bets/wagers/VerificaVincite10eLotto.h"
#include "bets/wagers/VerificaVinciteSuper.h"

#include <gtest/gtest.h>

using bets::GiocataSuper;

TEST(VerificaVinciteSuper, CategoriesOfBothPanelsAndSuperstars) {
    // Drawn 1..6, jolly 7, superstar 8.
    const std::array<std::int32_t, 8> draw{1, 2, 3, 4, 5, 6, 7, 8};
    struct Caso {
        GiocataSuper g;
        std::string atteso;
    };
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
    EXPECT_EQ(bets::DescrizioneVincita({{80, 81, 82, 83, 84, 85}, {}, 0, 0}, senza), "");
}

TEST(VerificaVincite10eLotto, PointsAndPrizesByMatches) {
    auto E = [](double euro) { return bets::Importo::Da(euro); };
    std::array<std::int32_t, 21> draw{};
    for (int i = 1; i <= 20; ++i) draw[static_cast<std::size_t>(i)] = i * 4; // 4, 8, .. 80
    const std::vector<bets::Giocata10eLotto> giocate{
        {{4, 8, 12, 16, 20, 24, 28, 32, 36, 40}, E(1)}, // ten out
        {{4, 8, 12, 16, 20}, E(2)},                     // five out, the same multiplier as for ten numbers
        {{1, 2, 3}, E(1.5)},                            // none out
        {{4, 8, 12, 16, 1}, E(1)},                      // four: not listed
        {{1, 2}, E(0)},                                 // no stake
    };
    auto righe = bets::VerificaGiocate10eLotto(giocate, draw);
    std::vector<std::string> out;
    for (const auto& r : righe) out.push_back(std::to_string(r.Giocata) + " " + r.Punti + " " + r.Vincita.Testo());
    EXPECT_EQ(out, (std::vector<std::string>{"1 Dieci 500.000,00", "2 Cinque 10,00", "3 Zero 3,00", "5 Zero 0,00"}));
}
