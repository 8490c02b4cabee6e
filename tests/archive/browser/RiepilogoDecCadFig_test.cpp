#include "archive/browser/RiepilogoDecCadFig.h"

#include <gtest/gtest.h>

using archive::ClasseCadenze;
using archive::ClasseDecine;
using archive::ClasseFigure;

TEST(RiepilogoDecCadFig, ClassesAndColumnTotals) {
    std::array<int, 55> numeri{};
    numeri[0] = 90;  // decina 8, cadenza 0, figura 9
    numeri[1] = 47;  // 4, 7, 2
    numeri[5] = 10;  // 0, 0, 1
    // Column 3 reaches 99 in the figure class: eleven 9s.
    for (int r = 0; r < 11; ++r) numeri[static_cast<std::size_t>(r * 5 + 2)] = 9;
    const auto r = archive::CalcolaRiepilogoDecCadFig(numeri);
    EXPECT_EQ(r.Valori[ClasseDecine][0], 8);
    EXPECT_EQ(r.Valori[ClasseCadenze][0], 0);
    EXPECT_EQ(r.Valori[ClasseFigure][0], 9);
    EXPECT_EQ(r.Valori[ClasseFigure][1], 2);
    EXPECT_EQ(r.Valori[ClasseDecine][4], -1); // a missing number
    EXPECT_EQ(r.Valori[ClasseCadenze][4], 0);
    EXPECT_EQ(r.Valori[ClasseFigure][4], 0);
    EXPECT_EQ(r.Totali[ClasseDecine][0], 8 + 0 - 9); // nine missing numbers lower it
    EXPECT_EQ(r.Totali[ClasseDecine][4], -11);
    EXPECT_EQ(r.Totali[ClasseFigure][2], 9); // 99 less 90
}

TEST(RiepilogoDecCadFig, WorkedForecast) {
    archive::RiepilogoDecCadFig r;
    r.Totali = {{{12, 30, 25, 12, 40}, {25, 8, 19, 30, 33}, {40, 7, 12, 50, 5}}};
    archive::CoincidenzeEPrevisione(r);
    EXPECT_EQ(r.NumeriCoincidenti, (std::vector<int>{12, 25, 30, 40}));
    EXPECT_EQ(r.SommeUtili, (std::array<int, 3>{0, 60, 62}));
    EXPECT_EQ(r.Previsione, "12-60, 12-62, 25-60, 25-62, 30-60, 30-62, 40-60, 40-62");
    EXPECT_EQ(r.TotaleCoincidente[ClasseDecine], (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(r.TotaleCoincidente[ClasseCadenze], (std::array<bool, 5>{true, false, false, true, false}));
    EXPECT_EQ(r.TotaleCoincidente[ClasseFigure], (std::array<bool, 5>{true, false, true, false, false}));
}

TEST(RiepilogoDecCadFig, UsefulSumsAndDroppedAmbi) {
    struct Caso {
        std::array<std::array<int, 5>, 3> totali;
        std::array<int, 3> somme;
        const char* previsione;
    };
    const std::vector<Caso> casi{
        // No coincidence: the sums of all five totals, reduced after each addition (45 + 50 gives 5).
        {{{{45, 50, 1, 2, 3}, {4, 5, 6, 7, 8}, {9, 11, 13, 14, 15}}}, {11, 30, 62}, "Nessuna previsione"},
        // Equal useful sums 33: only the decine one is paired with the coincident 20.
        {{{{20, 33, 0, 0, 0}, {20, 60, 63, 0, 0}, {20, 3, 30, 0, 0}}}, {33, 33, 33}, "20-33"},
        // A useful sum equal to a coincident value is dropped from the ambi.
        {{{{20, 1, 2, 3, 4}, {20, 10, 10, 0, 0}, {20, 50, 0, 0, 0}}}, {10, 20, 50}, "20-10, 20-50"},
    };
    for (const auto& c : casi) {
        archive::RiepilogoDecCadFig r;
        r.Totali = c.totali;
        archive::CoincidenzeEPrevisione(r);
        EXPECT_EQ(r.SommeUtili, c.somme);
        EXPECT_EQ(r.Previsione, c.previsione);
    }
}

// The three classes of every number 0 to 90 a box can hold (0 a missing number or an empty
// box): decina Int(n / 10), less 1 for a multiple of 10, -1 for 0; cadenza the last digit;
// figura n itself up to 9, else the sum of the two digits less 9 above 9.
TEST(RiepilogoDecCadFig, ClassesOfEveryNumberABoxHolds) {
    for (int n = 0; n <= 90; ++n) {
        std::array<int, 55> numeri{};
        numeri[7] = n;
        const auto r = archive::CalcolaRiepilogoDecCadFig(numeri);
        const int somma = n / 10 + n % 10;
        EXPECT_EQ(r.Valori[ClasseDecine][7], n == 0 ? -1 : n / 10 - (n % 10 == 0 ? 1 : 0)) << n;
        EXPECT_EQ(r.Valori[ClasseCadenze][7], n % 10) << n;
        EXPECT_EQ(r.Valori[ClasseFigure][7], n <= 9 ? n : somma > 9 ? somma - 9 : somma) << n;
    }
}
