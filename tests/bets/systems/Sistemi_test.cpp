// Integral and reduced systems: the worked counts for 40 numbers, the listing order, and
// the guarantee checked against a plain greedy walk over every candidate.
#include "bets/systems/Sistemi.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// The texts come out in index order, so comparing the result with a literal vector checks the
// listing order as well as the content.
std::vector<std::string> Testi(const bets::ElencoSchede& e) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < e.size(); ++i) out.push_back(e.Testo(i));
    return out;
}

// For each number of a, counts how often it occurs in b. The sum is the size of the intersection
// only while neither side repeats a number: {1,2,3} and {2,3,4} give 2.
int Comuni(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    int c = 0;
    for (auto x : a) c += static_cast<int>(std::count(b.begin(), b.end(), x));
    return c;
}

// The development as first described: every candidate in lexicographic order, taken when
// it shares fewer than g numbers with each scheda taken before.
std::vector<std::vector<std::uint8_t>> GreedyDiretto(const std::vector<int>& numeri, int k, int g) {
    std::vector<std::vector<std::uint8_t>> presi;
    int n = static_cast<int>(numeri.size());
    // With fewer numbers than places there is no candidate. Without this return the first one
    // would index past the end: two numbers and k 3 start from positions 0, 1, 2.
    if (n < k) return presi;
    std::vector<int> c(static_cast<std::size_t>(k));
    std::iota(c.begin(), c.end(), 0);
    while (true) {
        std::vector<std::uint8_t> s;
        for (int p : c) s.push_back(static_cast<std::uint8_t>(numeri[static_cast<std::size_t>(p)]));
        // On an empty presi all_of is true, so the first candidate is taken unconditionally. The
        // result depends on the visiting order, since each choice limits the later ones.
        bool ok = std::all_of(presi.begin(), presi.end(), [&](const auto& t) { return Comuni(s, t) < g; });
        if (ok) presi.push_back(s);
        // Steps to the next combination like an odometer. Position i can reach at most n - k + i,
        // so the scan skips the places already at their top, raises the next one and restarts
        // those to its right. With n 5 and k 3, {0,3,4} is full in its last two places and becomes
        // {1,2,3}.
        int i = k - 1;
        while (i >= 0 && c[static_cast<std::size_t>(i)] == n - k + i) --i;
        // No place left to raise means the last combination, {n-k, ..., n-1}, has just been tried.
        if (i < 0) break;
        ++c[static_cast<std::size_t>(i)];
        for (int t = i + 1; t < k; ++t) c[static_cast<std::size_t>(t)] = c[static_cast<std::size_t>(t - 1)] + 1;
    }
    return presi;
}

TEST(Sistemi, TestoSchedaPadsEachNumberToTwoCharacters) {
    const std::uint8_t a[] = {3, 17, 45};
    const std::uint8_t b[] = {1, 2, 10, 11, 80, 90};
    EXPECT_EQ(bets::TestoScheda(a), " 3.17.45");
    EXPECT_EQ(bets::TestoScheda(b), " 1. 2.10.11.80.90");
}

TEST(Sistemi, ReducedTerzineOfSevenNumbersInListingOrder) {
    auto numeri = testsupport::OneTo(7);
    // Seven numbers hold 21 pairs and a terzina uses 3, so 7 terzine sharing fewer than 2 numbers
    // use each pair exactly once. No list with this rule can be longer.
    auto r = bets::SviluppaSistema(numeri, 3, 2);
    EXPECT_EQ(Testi(r.Schede), (std::vector<std::string>{" 1. 2. 3", " 1. 4. 5", " 1. 6. 7", " 2. 4. 6", " 2. 5. 7",
                                                          " 3. 4. 7", " 3. 5. 6"}));
    EXPECT_EQ(r.QuantiIntegrale, 35u);
    EXPECT_EQ(r.QuantiRidotto, 7u);
    EXPECT_FALSE(r.Interrotto);
}

TEST(Sistemi, SmallDevelopments) {
    struct Caso {
        std::vector<int> numeri;
        int k, g;
        std::vector<std::string> schede;
        std::uint64_t integrale;
    };
    // A g of 0 asks for the integral system. Two sestine out of seven numbers share at least 6 + 6
    // - 7 = 5, so with g 5 the first one shuts out the other six. Fewer numbers than k give an
    // empty result with both counts at 0, not an exception.
    const Caso casi[] = {
        {{5, 11, 22, 90}, 3, 0, {" 5.11.22", " 5.11.90", " 5.22.90", "11.22.90"}, 4},
        {testsupport::OneTo(6), 6, 5, {" 1. 2. 3. 4. 5. 6"}, 1},
        {testsupport::OneTo(7), 6, 5, {" 1. 2. 3. 4. 5. 6"}, 7},
        {testsupport::OneTo(6), 6, 0, {" 1. 2. 3. 4. 5. 6"}, 1},
        {{4, 9}, 3, 0, {}, 0},
        {{4, 9}, 3, 2, {}, 0},
        {{}, 6, 0, {}, 0},
    };
    for (const auto& c : casi) {
        auto r = bets::SviluppaSistema(c.numeri, c.k, c.g);
        EXPECT_EQ(Testi(r.Schede), c.schede) << c.numeri.size() << " numbers, k " << c.k << " g " << c.g;
        EXPECT_EQ(r.QuantiIntegrale, c.integrale);
        EXPECT_EQ(r.QuantiRidotto, c.schede.size());
    }
}

TEST(Sistemi, CountsForFortyNumbers) {
    struct Caso {
        int k, g;
        std::uint64_t ridotto, integrale;
    };
    const Caso casi[] = {
        {3, 2, 191, 9880},    {4, 3, 1702, 91390},  {4, 2, 99, 91390},     {5, 4, 11271, 658008},
        {5, 3, 694, 658008},  {5, 2, 42, 658008},   {6, 5, 63732, 3838380}, {6, 4, 3533, 3838380},
        {6, 3, 275, 3838380}, {6, 2, 31, 3838380},  {6, 0, 3838380, 3838380},
    };
    // Any 40 numbers give the same shape: the numbers only stand in for positions 1 to 40.
    std::vector<int> numeri;
    // Gives the odd numbers from 3 to 81, so a result that mixed up a number with its position
    // would show in the first scheda below.
    for (int i = 0; i < 40; ++i) numeri.push_back(2 * i + 3);
    for (const auto& c : casi) {
        auto r = bets::SviluppaSistema(numeri, c.k, c.g);
        EXPECT_EQ(r.QuantiRidotto, c.ridotto) << "k " << c.k << " g " << c.g;
        EXPECT_EQ(r.QuantiIntegrale, c.integrale) << "k " << c.k << " g " << c.g;
        // Fatal on purpose: the next line reads scheda 0, which a list of the wrong size might not
        // have.
        ASSERT_EQ(r.Schede.size(), c.ridotto);
        EXPECT_EQ(r.Schede.Testo(0), bets::TestoScheda(std::vector<std::uint8_t>(numeri.begin(), numeri.begin() + c.k)));
    }
}

// Same list as the plain walk, no two schede share g numbers, and every candidate left out
// shares g numbers with a listed one.
TEST(Sistemi, ReducedSystemsMatchBruteForce) {
    for (int n = 3; n <= 13; ++n) {
        std::vector<int> numeri;
        // Ascending numbers 7 apart that end at 90; thirteen of them start at 90 - 84 = 6. The
        // loops also include n below k, where both lists must be empty.
        for (int i = 0; i < n; ++i) numeri.push_back(90 - 7 * (n - 1 - i));
        for (int k = 3; k <= 6; ++k)
            for (int g = 2; g < k; ++g) {
                auto r = bets::SviluppaSistema(numeri, k, g);
                auto atteso = GreedyDiretto(numeri, k, g);
                // The sizes must agree before the loop below uses one index on both lists.
                ASSERT_EQ(r.Schede.size(), atteso.size()) << "n " << n << " k " << k << " g " << g;
                for (std::size_t i = 0; i < atteso.size(); ++i) {
                    auto s = r.Schede[i];
                    ASSERT_TRUE(std::equal(s.begin(), s.end(), atteso[i].begin(), atteso[i].end()));
                    for (std::size_t j = 0; j < i; ++j) ASSERT_LT(Comuni(s, r.Schede[j]), g);
                }
                // The integral list serves as the set of candidates to check. A candidate that was
                // itself taken passes by matching itself in all k numbers, and k is greater than
                // g.
                auto tutte = bets::SviluppaSistema(numeri, k, 0);
                for (std::size_t i = 0; i < tutte.Schede.size(); ++i) {
                    bool coperta = false;
                    for (std::size_t j = 0; j < r.Schede.size() && !coperta; ++j)
                        coperta = Comuni(tutte.Schede[i], r.Schede[j]) >= g;
                    ASSERT_TRUE(coperta) << tutte.Schede.Testo(i);
                }
                EXPECT_EQ(r.QuantiIntegrale, bets::Combinazioni(n, k));
            }
    }
}

TEST(Sistemi, ProgressReachesTheTotalAndCanStop) {
    std::vector<int> numeri = testsupport::OneTo(30);
    std::uint64_t ultimo = 0, totale = 0;
    // The callback gets the candidates done and the total, and its return value says whether to go
    // on. The done count may repeat but not fall, and the last call must report the full total.
    auto r = bets::SviluppaSistema(numeri, 6, 4, [&](std::uint64_t fatte, std::uint64_t tot) {
        EXPECT_GE(fatte, ultimo);
        ultimo = fatte;
        totale = tot;
        return true;
    });
    EXPECT_EQ(totale, bets::Combinazioni(30, 6));
    EXPECT_EQ(ultimo, totale);
    EXPECT_FALSE(r.Interrotto);

    // Refusing at the first call must leave a partial list, shorter than the 593,775 sestine of
    // thirty numbers, with QuantiRidotto counting just what was listed.
    auto fermato = bets::SviluppaSistema(numeri, 6, 0, [](std::uint64_t, std::uint64_t) { return false; });
    EXPECT_TRUE(fermato.Interrotto);
    EXPECT_LT(fermato.Schede.size(), bets::Combinazioni(30, 6));
    EXPECT_EQ(fermato.QuantiRidotto, fermato.Schede.size());
}

TEST(Sistemi, RefusesRequestsOutOfBounds) {
    // The cases are, in order: more than 40 numbers, k below 3, g not below k, a repeated number
    // and a number above 90.
    EXPECT_THROW(bets::SviluppaSistema(testsupport::OneTo(41), 3, 0), std::invalid_argument);
    EXPECT_THROW(bets::SviluppaSistema(testsupport::OneTo(10), 2, 0), std::invalid_argument);
    EXPECT_THROW(bets::SviluppaSistema(testsupport::OneTo(10), 4, 4), std::invalid_argument);
    EXPECT_THROW(bets::SviluppaSistema(std::vector<int>{3, 3, 5}, 3, 0), std::invalid_argument);
    // Two numbers are too few for k 3, which alone would give an empty list, so the range check
    // has to come before that shortcut.
    EXPECT_THROW(bets::SviluppaSistema(std::vector<int>{1, 91}, 3, 0), std::invalid_argument);
}

} // namespace
