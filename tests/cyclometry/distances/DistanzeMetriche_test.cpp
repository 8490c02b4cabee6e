// The metric-distance figures against a brute force on random draws, the numbers to play
// of worked figures, the options, and the outcome check led by the ambata.
#include "ArchiviProva.h"

#include "cyclometry/distances/DistanzeMetriche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

using cyclometry::distances::FiguraMetrica;
using cyclometry::distances::OpzioniMetriche;
using prova::Ruota;

// Filler that can form no figure. Its pairs are at most 4 apart, so the partner pair would have to
// be at least 86 apart. Such a pair sums to 94 at most, while two filler numbers sum to 161 or
// more.
const Ruota altriMetriche{80, 81, 82, 83, 84};

// Equal sums and linear distances adding up to 90, not the same two numbers, is the same
// figure told another way: equal sums with equal distances would be the same two numbers.
std::vector<FiguraMetrica> ForzaBruta(const common::RecordEstrazione& e, const OpzioniMetriche& o) {
    std::vector<FiguraMetrica> out;
    const auto completa = [&e](int w) {
        // A 0 is a number not drawn, and one is enough to leave the whole wheel out.
        for (int p = 0; p < 5; ++p)
            if (e.Ruote[w - 1][p] == 0) return false;
        return true;
    };
    // The nesting fixes the order of the figures: wheels first, then positions. The test compares
    // whole vectors, so the function under test has to return them in this same order.
    for (int i = 1; i <= 11; ++i)
        for (int j = i + 1; j <= 11; ++j) {
            if (!completa(i) || !completa(j)) continue;
            // The wheels form a ring, so the first and the eleventh count as neighbours.
            if (o.Consecutive && !(j == i + 1 || (i == 1 && j == 11))) continue;
            for (int p = 1; p <= 5; ++p)
                for (int q = p + 1; q <= 5; ++q)
                    for (int r = 1; r <= 5; ++r)
                        for (int s = r + 1; s <= 5; ++s) {
                            // Isotopic figures use the same two positions on both wheels.
                            if (o.Isotopi && (p != r || q != s)) continue;
                            const int a1 = e.Ruote[i - 1][p - 1], a2 = e.Ruote[i - 1][q - 1];
                            const int b1 = e.Ruote[j - 1][r - 1], b2 = e.Ruote[j - 1][s - 1];
                            // With 1 and 47 against 2 and 46 both sums are 48, and the distances
                            // 46 and 44 add up to 90. The pair 1 and 46 on both wheels would pass
                            // these two tests as well, with 45 twice, and is stopped by the last
                            // condition.
                            if (a1 + a2 == b1 + b2 && std::abs(a1 - a2) + std::abs(b1 - b2) == 90 &&
                                std::minmax(a1, a2) != std::minmax(b1, b2))
                                out.push_back({i, j, p, q, r, s, a1, a2, b1, b2});
                        }
        }
    return out;
}

TEST(DistanzeMetricheFigure, EveryFigureOfRandomDrawsAndNoOther) {
    // The fixed seed repeats the same draws at each run, so a failure can be found again by its
    // draw number.
    std::mt19937 rng(42);
    int figure = 0;
    for (int prova = 0; prova < 1000; ++prova) {
        common::RecordEstrazione e{};
        // Numbers from two bands 39 apart make pairs at distances d and 90 - d with one sum.
        for (auto& ruota : e.Ruote)
            for (auto& n : ruota) n = static_cast<std::uint8_t>(rng() % 12 + (rng() % 2 ? 1 : 40));
        // Every seventh draw loses a number, which brings the rule on incomplete wheels into the
        // comparison.
        if (prova % 7 == 0) e.Ruote[rng() % 11][rng() % 5] = 0;
        for (const OpzioniMetriche o : {OpzioniMetriche{}, OpzioniMetriche{true, false}, OpzioniMetriche{false, true}}) {
            const auto trovate = cyclometry::distances::TrovaFigureMetriche(e, o);
            ASSERT_EQ(trovate, ForzaBruta(e, o)) << "draw " << prova;
            figure += static_cast<int>(trovate.size());
        }
    }
    // Two empty lists are equal too, so without this floor the test could pass without comparing a
    // single figure.
    EXPECT_GT(figure, 300) << "the random draws hold figures to compare";
}

// The code holds two digits for each wheel and then the four positions. In the numbers to play the
// last is the common sum and the second is 45 less the distance on the circle of 90. The third is
// 45 and the first is the total of the other three, with 90 taken off when a total goes above it.
// For 1 and 47 the distance 46 is 44 on the circle, giving 1, 45 and 48, whose total 94 becomes 4.
TEST(DistanzeMetricheFigure, WorkedFiguresTheirRowsAndNumbersToPlay) {
    struct Caso {
        const char* nome;
        Ruota bari, cagliari;
        std::string codice;
        std::array<int, 4> giocata;
    };
    const std::vector<Caso> casi = {
        {"distance 44 on both wheels, sums 48", {1, 47, 70, 71, 72}, {2, 46, 73, 74, 75}, "01021212", {4, 1, 45, 48}},
        {"components 44, 45 and 1 give 90", {1, 90, 70, 71, 72}, {45, 46, 73, 74, 75}, "01021212", {90, 44, 45, 1}},
        {"a sum above 90 comes within the circle", {45, 55, 3, 4, 5}, {10, 90, 6, 7, 8}, "01021212", {90, 35, 45, 10}},
    };
    for (const Caso& c : casi) {
        const auto e = prova::Estrazione("07/01/2021", {c.bari, c.cagliari, altriMetriche});
        const auto f = cyclometry::distances::TrovaFigureMetriche(e, {});
        ASSERT_EQ(f.size(), 1u) << c.nome;
        EXPECT_EQ(cyclometry::distances::TestoFiguraMetrica(f[0]), "BA - CA") << c.nome;
        EXPECT_EQ(cyclometry::distances::CodiceFiguraMetrica(f[0]), c.codice) << c.nome;
        EXPECT_EQ(cyclometry::distances::GiocataMetrica(f[0]), c.giocata) << c.nome;
        FiguraMetrica letta;
        // The code holds only wheels and positions, so the draw is needed to get the numbers back.
        ASSERT_TRUE(cyclometry::distances::LeggiCodiceFiguraMetrica(c.codice, e, letta)) << c.nome;
        EXPECT_EQ(letta, f[0]) << c.nome;
    }
    FiguraMetrica f;
    const auto e = prova::Estrazione("07/01/2021");
    // The broken codes are an empty one, one a digit short, a position 6, a wheel 12 and a letter
    // among the positions.
    for (const char* rotto : {"", "0102121", "01021216", "12021212", "0102x212"})
        EXPECT_FALSE(cyclometry::distances::LeggiCodiceFiguraMetrica(rotto, e, f)) << rotto;
}

TEST(DistanzeMetricheFigure, OptionsAndMissingNumbers) {
    // Figures between Bari and Venezia, Bari and Nazionale, Venezia and Nazionale.
    std::vector<Ruota> ruote(11, altriMetriche);
    // On these wheels two numbers are at most 40 apart, so a pair of such distances cannot reach
    // 90.
    for (int w = 0; w < 11; ++w) ruote[static_cast<std::size_t>(w)] = {static_cast<int>(10 + w), 20, 30, 40, 50};
    ruote[0] = {1, 47, 60, 61, 62};
    ruote[9] = {2, 46, 10, 56, 65};
    // Nazionale repeats 2 and 46 at positions 1 and 3, against Bari's 1 and 47. Its 11 and 55 pair
    // with Venezia's 10 and 56: sums of 66, distances 44 and 46.
    ruote[10] = {2, 11, 46, 55, 68};
    const auto e = prova::Estrazione("07/01/2021", ruote);
    const auto coppie = [](const std::vector<FiguraMetrica>& f) {
        std::vector<std::string> s;
        for (const auto& x : f) s.push_back(cyclometry::distances::CodiceFiguraMetrica(x));
        return s;
    };
    EXPECT_EQ(coppie(cyclometry::distances::TrovaFigureMetriche(e, {})),
              (std::vector<std::string>{"01101212", "01111213", "10113424"}));
    EXPECT_EQ(coppie(cyclometry::distances::TrovaFigureMetriche(e, {true, false})),
              (std::vector<std::string>{"01111213", "10113424"}))
        << "Bari - Nazionale and Venezia - Nazionale are neighbours, Bari - Venezia not";
    EXPECT_EQ(coppie(cyclometry::distances::TrovaFigureMetriche(e, {false, true})),
              (std::vector<std::string>{"01101212"}))
        << "positions 1 and 2 against 1 and 3 are not isotopic";
    auto mancante = e;
    // Neither of Nazionale's figures uses the fifth position, yet both disappear.
    mancante.Ruote[10][4] = 0;
    EXPECT_EQ(coppie(cyclometry::distances::TrovaFigureMetriche(mancante, {})),
              (std::vector<std::string>{"01101212"}))
        << "a wheel with a missing number takes no part";
}

TEST(DistanzeMetricheEsiti, AmbataLedCountingOnTwoWheels) {
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("05/01/2021", {{1, 47, 3, 4, 5}, {2, 46, 6, 7, 8}}),
        // Companions without the ambata: no ambo.
        prova::Estrazione("07/01/2021", {{1, 45, 9, 10, 11}, {12, 13, 14, 15, 16}}),
        // The ambata with two companions on Bari, the ambata alone on Cagliari.
        prova::Estrazione("09/01/2021", {{48, 4, 45, 20, 21}, {22, 23, 4, 24, 25}}),
        prova::Estrazione("12/01/2021", {{26, 27, 28, 29, 30}, {31, 32, 33, 34, 35}}),
    };
    const std::array<int, 2> ruote{1, 2};
    // 4 twice and 45 again: each number counts once.
    const std::array<int, 6> giocare{4, 1, 45, 48, 4, 0};
    // Draw 1 is the starting point and is not checked itself, so draw 2 is the first attempt and
    // draw 3 the second.
    const auto esito = cyclometry::distances::ControllaEsitiMetriche(a, 1, 9, false, ruote, giocare);
    EXPECT_EQ(esito.Classi[1], 2);
    // Each companion beside the ambata 4 makes one ambo: 4 with 48 and 4 with 45. The three
    // together on Bari are not counted as a higher class.
    EXPECT_EQ(esito.Classi[2], 2);
    EXPECT_EQ(esito.Classi[3], 0);
    ASSERT_EQ(esito.Righe.size(), 2u);
    // The ambata comes first, then its companions by their position on the wheel and not in the
    // order played.
    EXPECT_EQ(cyclometry::TestoRigaEsito(esito.Righe[0], "Bari", false),
              " 4 in 2' pos  48 in 1' pos  45 in 3' pos  su Bari al 2' colpo");
    EXPECT_EQ(cyclometry::TestoRigaEsito(esito.Righe[1], "Cagliari", false), " 4 in 3' pos  su Cagliari al 2' colpo");
    EXPECT_EQ(cyclometry::TestoVincite(esito.Classi, false), "Vincite:  2 ambate   2 ambi");
    // The second 4 is marked although it was not counted again. The 1 stays unmarked, because it
    // came out in draw 2 without the ambata.
    EXPECT_EQ(esito.Caselle, (std::array<bool, 6>{true, false, true, true, true, false}));

    const auto indietro = cyclometry::distances::ControllaEsitiMetriche(a, 4, 2, true, ruote, giocare);
    EXPECT_EQ(indietro.Righe.size(), 2u) << "backwards from the last draw: the draw before it, then the one before";
    EXPECT_EQ(cyclometry::TestoVincite(indietro.Classi, true), "Usciti:  2 ambate   2 ambi");
    const auto bordo = cyclometry::distances::ControllaEsitiMetriche(a, 3, 9, false, ruote, giocare);
    // Draw 3 holds the winning numbers but is the start here, so only draw 4 is checked, whatever
    // the nine attempts allowed.
    EXPECT_TRUE(bordo.Righe.empty()) << "the check stops at the archive's last draw";
}

} // namespace
