#pragma once
// The timed loop of a number or figure search over the full demo archive: the search of
// p's wheels together, or (ruotaPerRuota) the ten wheels one pass each as the
// wheel-by-wheel report runs them.
#include "StatsDemo.h"

#include "stats/searches/RicercaNumeri.h"

#include <benchmark/benchmark.h>

namespace statsbench {

inline void MisuraRicercaNumeri(benchmark::State& state, const stats::ParametriRicercaNumeri& p, bool ruotaPerRuota) {
    const auto& c = common::ctx();
    for (auto _ : state) {
        if (!ruotaPerRuota) benchmark::DoNotOptimize(stats::CercaNumeri(c.Estrazioni.Tutti(), p));
        else
            for (std::size_t w = 1; w <= 10; ++w) {
                auto q = p;
                q.Ruote = {};
                q.Ruote[w] = true;
                benchmark::DoNotOptimize(stats::CercaNumeri(c.Estrazioni.Tutti(), q));
            }
    }
    state.counters["draws"] = c.NumeroEstrazioni;
}

} // namespace statsbench
