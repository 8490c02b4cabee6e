// The products of the follow-up counts on small grids and against a literal reading on random counts.
#include "rational/followup/Prodotti.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace rational::seguito;

TEST(ProdottiScala, PercentagesAndCells) {
    // The scale climbs ten points for each of the first nine outings and then one at a time: from
    // 10 on the percentage is the count plus 81, so 10 gives 91, 19 gives 100 and 70000 gives
    // 70081, with no cap. Zero and negative counts share 0 and print as an S. The cell
    // right-aligns its number in three characters and adds a blank, so a longer number widens it
    // instead of being cut.
    const std::vector<std::tuple<std::int64_t, std::int32_t, std::string>> casi = {
        {0, 0, "  S "}, {-3, 0, "  S "}, {1, 10, " 10 "}, {9, 90, " 90 "}, {10, 91, " 91 "},
        {18, 99, " 99 "}, {19, 100, "100 "}, {70000, 70081, "70081 "}};
    for (const auto& [c, p, testo] : casi) {
        EXPECT_EQ(PercentualeTabulato(c), p) << c;
        EXPECT_EQ(CellaTabulato(c), testo) << c;
    }
    // The way back from a percentage to its count: 91 needs 10 outings, 99 needs 18. A threshold
    // that is no value of the scale, such as 55, gives 0.
    EXPECT_EQ(ClasseDellaSoglia(70), 7);
    EXPECT_EQ(ClasseDellaSoglia(91), 10);
    EXPECT_EQ(ClasseDellaSoglia(99), 18);
    EXPECT_EQ(ClasseDellaSoglia(55), 0);
}

TEST(ProdottiListe, AmbataRichiamiAndAmbiAgreeWithALiteralReading) {
    std::mt19937 rng(4511);
    std::uniform_int_distribution<int> conta(0, 14);
    for (int prova = 0; prova < 20; ++prova) {
        std::vector<std::int32_t> t(91 * 91, 0);
        // Index 0 of the 91 by 91 array stays unused. Counts are placed only inside the same ten,
        // and every third table is reduced to 0, 1 and 2 so that zeros and low percentages are
        // frequent.
        for (int n = 1; n <= 90; ++n)
            for (int x = 1; x <= 90; ++x)
                if ((n - 1) / 10 == (x - 1) / 10) t[static_cast<std::size_t>(n * 91 + x)] = conta(rng) % (prova % 3 ? 15 : 3);
        const int soglia = 10 + 10 * (prova % 9);
        for (int n = 1; n <= 90; ++n) {
            std::vector<int> ambata, richiami, decina;
            for (int x = 1; x <= 90; ++x) {
                // Taken before the filter on the ten, because the ambata list covers the whole
                // row. Thresholds here run from 10 to 90, so the class is at least 1 and the zeros
                // outside the ten drop out.
                if (t[static_cast<std::size_t>(n * 91 + x)] >= ClasseDellaSoglia(soglia)) ambata.push_back(x);
                if ((n - 1) / 10 != (x - 1) / 10) continue;
                decina.push_back(x);
                const int p1 = PercentualeTabulato(t[static_cast<std::size_t>(n * 91 + x)]);
                const int p2 = PercentualeTabulato(t[static_cast<std::size_t>(x * 91 + n)]);
                if (x != n && p1 >= soglia && p2 >= soglia) richiami.push_back(x);
            }
            ASSERT_EQ(AbbinamentiAmbata(t, n, ClasseDellaSoglia(soglia)), ambata) << n;
            ASSERT_EQ(Richiami(t, n, decina, soglia), richiami) << n;
            // Symmetric: x recalls n exactly when n recalls x.
            for (int x : richiami) {
                const auto ritorno = Richiami(t, x, decina, soglia);
                EXPECT_NE(std::find(ritorno.begin(), ritorno.end(), n), ritorno.end());
            }
        }
    }
    // No count one way is never a richiamo, even at the lowest threshold of 0.
    std::vector<std::int32_t> t(91 * 91, 0);
    // Only 1 towards 2 has a count. The way back is 0 percent, which a plain comparison with
    // threshold 0 would accept, so Richiami has to refuse an empty count by itself.
    t[1 * 91 + 2] = 5;
    EXPECT_TRUE(Richiami(t, 1, std::vector<int>{1, 2, 3}, 0).empty());
    const std::vector<Ambo> ambi = {{3, 7, 3}, {5, 9, 1}, {8, 80, 3}};
    // The count is matched exactly, not as a minimum: 3 takes the two pairs seen three times,
    // while 2 takes none.
    EXPECT_EQ(AbbinamentiAmbo(ambi, 3).size(), 2u);
    EXPECT_TRUE(AbbinamentiAmbo(ambi, 2).empty());
}

Griglia Tre(std::vector<std::int32_t> celle) { return {{11, 12, 13}, {21, 22, 23}, std::move(celle)}; }

TEST(ProdottiProbabili, RowMaximaFloorsAndColumnMaxima) {
    struct Caso {
        const char* Nome;
        Griglia G;
        OpzioniProbabili O;
        std::vector<std::string> Righe;
    };
    // In the first case row 11 takes column 21 for its 70, then row 13, which ties for that
    // column's maximum, then column 22, whose 60 passes the floor of 50; the 40 stays out. A
    // number already listed is not repeated, nor is the row itself brought in by its own column
    // maximum. In the Lumira case row 11 takes 23 for the 50 but not 22 for the 60.
    const std::vector<Caso> casi = {
        {"highest below 90: second value above the floor of 50",
         Tre({70, 60, 40, /**/ 0, 0, 0, /**/ 70, 10, 0}), {}, {"11: 21,13,22", "12: 21,11,13,22,23", "13: 21,11"}},
        {"highest 90 or more: floor 60, a cell at the floor pairs, one below does not",
         Tre({91, 60, 0, /**/ 0, 0, 0, /**/ 0, 0, 0}), {},
         {"11: 21,22", "12: 21,11,22,23,13", "13: 21,11,22,23,12"}},
        {"highest below 90: floor 50", Tre({80, 50, 40, /**/ 0, 0, 0, /**/ 0, 0, 0}), {},
         {"11: 21,22", "12: 21,11,22,23", "13: 21,11,22,23"}},
        {"ties of the highest all pair", Tre({50, 50, 0, /**/ 0, 0, 0, /**/ 0, 0, 0}), {},
         {"11: 21,22", "12: 21,11,22,23,13", "13: 21,11,22,23,12"}},
        // A 0 counts as any value: an empty row pairs every column, an empty column every row.
        {"empty rows pair every column, empty columns every row", Tre({0, 0, 0, /**/ 0, 0, 0, /**/ 0, 0, 0}), {},
         {"11: 21,12,13,22,23", "12: 21,11,13,22,23", "13: 21,11,12,22,23"}},
        {"a row of zeros beside others", Tre({70, 0, 0, /**/ 0, 0, 0, /**/ 0, 0, 0}), {},
         {"11: 21", "12: 21,11,22,13,23", "13: 21,11,22,12,23"}},
        {"the row's own number may be a column", {{11, 12}, {11, 12}, {60, 10, 0, 90}}, {}, {"11: 11", "12: 12"}},
        {"Lumira sestine: second value at its floor, a paired column brings the rows holding 0 there",
         Tre({70, 60, 50, /**/ 70, 0, 0, /**/ 0, 0, 0}), {.SestineLumira = true},
         {"11: 21,13,23,12", "12: 21,13", "13: 21,22,12,23"}},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> righe;
        for (const auto& a : AbbinamentiProbabili(c.G, c.O)) righe.push_back(RigaProbabile(a));
        EXPECT_EQ(righe, c.Righe) << c.Nome;
    }
}

TEST(ProdottiTendenza, SignalsFollowedOverTheTwoEarlierOutings) {
    common::TabellaEstrazioni t;
    t.Ruote = 1;
    t.Posizioni = 5;
    t.Fine = 6;
    t.Valida.assign(6, 1);
    for (std::vector<int> r : {std::vector<int>{15}, {12, 30}, {15}, {40}, {11}, {15, 44}}) {
        r.resize(5, 0);
        for (int x : r) t.Valori.push_back(static_cast<std::uint8_t>(x));
    }
    std::vector<std::int32_t> tab(91 * 91, 0);
    // Seven outings make 70 percent, so the 15 in end draw 6 signals 12 and 17. Its outing in draw
    // 3 meets 11, a neighbour of 12, two draws later; the one in draw 1 meets 12 in the next draw.
    tab[15 * 91 + 12] = tab[15 * 91 + 17] = 7;
    auto data = [](std::int32_t d) { return "0" + std::to_string(d) + "/01/2020"; };
    EXPECT_EQ(TendenzaBreve(tab, t, 1, 6, {70, true, true}, data),
              (std::vector<std::string>{" ", " 15 --> 12 e 17 al 70%", "03/01/2020: 11 al 2' colpo ",
                                        "01/01/2020: 12 al 1' colpo ", " ", "Evoluzioni:", " ", " 11  12  13 "}));
    // Without laterali the 11 is no hit; above the best percentage nothing is signalled.
    EXPECT_EQ(TendenzaBreve(tab, t, 1, 6, {70, false, true}, data),
              (std::vector<std::string>{" ", " 15 --> 12 e 17 al 70%", "01/01/2020: 12 al 1' colpo ", " ",
                                        "Evoluzioni:", " ", " 11  12  13 "}));
    EXPECT_EQ(TendenzaBreve(tab, t, 1, 6, {80, true, true}, data),
              (std::vector<std::string>{" ", "Nessuna tendenza a breve"}));
}

} // namespace
