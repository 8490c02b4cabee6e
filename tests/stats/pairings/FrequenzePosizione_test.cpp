// Frequencies by draw position: hand-worked values on a few draws, and every count of
// random archives against a walk that reads each cell the slow way.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "stats/pairings/FrequenzePosizione.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using ritardiprova::Vuota;
using stats::CalcolaFrequenzePosizione;
using stats::ParametriFrequenzePosizione;

ParametriFrequenzePosizione Parametri(std::int32_t inizio, std::int32_t fine, std::initializer_list<int> ruote) {
    ParametriFrequenzePosizione p;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    return p;
}

TEST(FrequenzePosizione, HandWorkedCountsStopAtAMissingNumberAndSkipExcludedNumbers) {
    // Bari, Cagliari and Nazionale; the second draw has a Bari short of its second number
    // and no Nazionale.
    const auto a = ritardiprova::Archivio({
        {{1, 2, 3, 4, 5}, {2, 1, 3, 40, 90}, Vuota, Vuota, Vuota, Vuota, Vuota, Vuota, Vuota, Vuota, {1, 2, 3, 4, 5}},
        {{1, 0, 7, 8, 9}, {1, 2, 3, 4, 5}},
    });
    auto p = Parametri(1, 2, {1, 2});
    auto f = CalcolaFrequenzePosizione(a, p);
    EXPECT_EQ(f[1][1], 3);  // Bari twice, Cagliari once
    EXPECT_EQ(f[2][1], 1);
    EXPECT_EQ(f[0][1], 4);
    EXPECT_EQ(f[3][7], 0) << "nothing past the missing second number";
    EXPECT_EQ(f[5][90], 1);
    EXPECT_EQ(f[0][3], 3);
    // Two wheels drawing 2 in position 2 of the same draw count twice.
    EXPECT_EQ(f[2][2], 2);

    p.Filtro.Numeri[1] = false;
    f = CalcolaFrequenzePosizione(a, p);
    EXPECT_EQ(f[0][1], 0);
    EXPECT_EQ(f[2][2], 2) << "an excluded number does not stop its wheel";

    // Nazionale alone: the draw without it adds nothing.
    f = CalcolaFrequenzePosizione(a, Parametri(1, 2, {11}));
    EXPECT_EQ(f[0][1] + f[0][2] + f[0][3] + f[0][4] + f[0][5], 5);
    // An end before the start counts nothing; a period past the archive is cut to it.
    f = CalcolaFrequenzePosizione(a, Parametri(2, 1, {1, 2}));
    EXPECT_EQ(f[0][1], 0);
    f = CalcolaFrequenzePosizione(a, Parametri(-3, 99, {1, 2}));
    EXPECT_EQ(f[0][1], 4);
}

TEST(FrequenzePosizione, RandomArchivesMatchACellByCellWalk) {
    for (unsigned seme = 1; seme <= 30; ++seme) {
        auto a = prova::ArchivioCasuale(60, "02/01/2020", seme);
        std::mt19937 gen(seme);
        // Some wheels lose their numbers from a random position on.
        for (auto& r : a)
            if (gen() % 4 == 0) {
                const auto w = gen() % 11, da = gen() % 5;
                for (auto k = da; k < 5; ++k) r.Ruote[w][k] = 0;
            }
        ParametriFrequenzePosizione p;
        p.Periodo.Inizio = static_cast<std::int32_t>(gen() % 20) + 1;
        p.Periodo.Fine = static_cast<std::int32_t>(gen() % 60) + 1;
        for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = gen() % 2 == 0;
        for (std::size_t n = 1; n <= 90; ++n) p.Filtro.Numeri[n] = gen() % 5 != 0;
        const auto f = CalcolaFrequenzePosizione(a, p);
        for (int n = 1; n <= 90; ++n) {
            std::int32_t somma = 0;
            for (int pos = 1; pos <= 5; ++pos) {
                std::int32_t atteso = 0;
                for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d)
                    for (int w = 1; w <= 11; ++w) {
                        if (!p.Ruote[static_cast<std::size_t>(w)] || !p.Filtro.NumeroConsentito(n)) continue;
                        const auto& ruota = a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
                        bool vuotaPrima = false;
                        for (int k = 0; k < pos; ++k) vuotaPrima = vuotaPrima || ruota[k] == 0;
                        if (!vuotaPrima && ruota[pos - 1] == n) ++atteso;
                    }
                EXPECT_EQ(f[static_cast<std::size_t>(pos)][static_cast<std::size_t>(n)], atteso)
                    << "seed " << seme << " number " << n << " position " << pos;
                somma += atteso;
            }
            EXPECT_EQ(f[0][static_cast<std::size_t>(n)], somma);
        }
    }
}

} // namespace
