// The scores of chosen numbers in 10eLotto draws: hand-worked statistics and random
// draws against delays worked out from each score's list of draws.
#include "stats/pairings/RicercaNumeri10eLotto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace stats;

// Checks CercaNumeri10eLotto, which scores each draw by how many chosen numbers it holds and gives
// frequency, current delay and historical delay for scores 0 to 10, plus the rows that reach a
// minimum. Da builds a draw of consecutive numbers, so its score can be read off its first number.
// The random test lists the draws that gave each score and works out the delays from the gaps
// between them.
Estrazione10eLotto Da(int primo) {
    Estrazione10eLotto e;
    e.Indice = primo;
    std::iota(e.Numeri.begin(), e.Numeri.end(), primo);
    return e;
}

TEST(RicercaNumeri10eLotto, HandWorkedScoresAndDelays) {
    // Scores 3, 0, 0, 3 then 11 (counted as ten).
    std::vector<Estrazione10eLotto> e{Da(1), Da(50), Da(60), Da(1), Da(1)};
    std::vector<int> scelti{1, 2, 3};
    auto r = CercaNumeri10eLotto(std::span(e).first(4), scelti, 3);
    EXPECT_EQ(r.Analizzate, 4);
    EXPECT_EQ(r.Frequenza[3], 2);
    EXPECT_EQ(r.Ritardo[3], 0);
    // Draws 2 and 3 lie between the two outings of score 3, in draws 1 and 4.
    EXPECT_EQ(r.RitardoStorico[3], 2);
    EXPECT_EQ(r.Frequenza[0], 2);
    EXPECT_EQ(r.Ritardo[0], 1);
    EXPECT_EQ(r.RitardoStorico[0], 1);
    EXPECT_EQ(r.Ritardo[5], 4) << "never reached: every draw";
    EXPECT_EQ(r.RitardoStorico[5], 4);
    ASSERT_EQ(r.Righe.size(), 2u);
    EXPECT_TRUE(r.Righe[0].Colpito[2]);
    // Colpito counts from 0: by number, index 3 would be true, since 3 is both chosen and drawn.
    EXPECT_FALSE(r.Righe[0].Colpito[3]);

    std::vector<int> molti(11);
    std::iota(molti.begin(), molti.end(), 1);
    r = CercaNumeri10eLotto(e, molti, 10);
    EXPECT_EQ(r.Frequenza[10], 3) << "eleven hits count as ten";
    EXPECT_EQ(r.Righe.size(), 3u);
    // Reached only in the first draw: delay N - 1, historical 0.
    r = CercaNumeri10eLotto(std::span(e).first(3), scelti, 1);
    // The draws since the last outing make up the current delay but do not enter the historical
    // one.
    EXPECT_EQ(r.Ritardo[3], 2);
    EXPECT_EQ(r.RitardoStorico[3], 0);
    EXPECT_EQ(CercaNumeri10eLotto({}, scelti, 1).Ritardo[0], 0);
}

TEST(RicercaNumeri10eLotto, RandomDrawsMatchDelaysFromEachScoresDraws) {
    for (unsigned seme = 1; seme <= 50; ++seme) {
        std::mt19937 gen(seme);
        // The size runs from 0 to 39, so an archive without draws can come up as well.
        std::vector<Estrazione10eLotto> e(gen() % 40);
        for (auto& x : e) {
            std::vector<int> tutti(90);
            std::iota(tutti.begin(), tutti.end(), 1);
            std::shuffle(tutti.begin(), tutti.end(), gen);
            std::copy_n(tutti.begin(), 20, x.Numeri.begin());
            std::sort(x.Numeri.begin(), x.Numeri.end());
        }
        std::vector<int> scelti;
        for (int n = 1; n <= 90; ++n)
            if (gen() % 6 == 0) scelti.push_back(n);
        const int minimo = static_cast<int>(1 + gen() % 4);
        const auto r = CercaNumeri10eLotto(e, scelti, minimo);
        std::size_t righe = 0;
        for (int k = 0; k <= 10; ++k) {
            std::vector<std::int32_t> uscite;
            for (std::size_t i = 0; i < e.size(); ++i) {
                int h = 0;
                for (int x : e[i].Numeri) h += std::count(scelti.begin(), scelti.end(), x) > 0;
                if (std::min(h, 10) == k) uscite.push_back(static_cast<std::int32_t>(i + 1));
                // Rows are counted in the pass for score 0 only, or each would be counted eleven
                // times.
                if (k == 0 && h >= minimo) ++righe;
            }
            const auto n = static_cast<std::int32_t>(e.size());
            std::int32_t storico = 0, prima = 0;
            for (std::int32_t u : uscite) {
                // Draws are numbered from 1 and prima starts at 0, so the wait before the first
                // outing counts too: outings 2 and 3 give gaps 1 and 0.
                storico = std::max(storico, u - prima - 1);
                prima = u;
            }
            const auto i = static_cast<std::size_t>(k);
            EXPECT_EQ(r.Frequenza[i], static_cast<std::int32_t>(uscite.size())) << seme;
            // For a score never reached prima is still 0, which leaves the full number of draws.
            EXPECT_EQ(r.Ritardo[i], n - prima) << seme;
            EXPECT_EQ(r.RitardoStorico[i], uscite.empty() ? n : storico) << seme;
        }
        EXPECT_EQ(r.Righe.size(), righe) << seme;
    }
}

} // namespace
