// The terzine frequency searches over the real history, the eleven wheels one, two and three
// at a time (11, 55 and 165 groups), over the whole history, its last year and its last two
// draws (where the least frequent tie most triples), with the longest wait between two stop
// checks.
//
// The frequencies once counted the 860 triples each wheel's draw wins, at every counted draw
// of every group: on this machine 0.5 s for one wheel at a time, 3.4 s for two, 12 s for
// three (18 s for the least frequent), 0.5 s over one year. A triple's count is the sum of
// its three pairs' counts, so a group now counts ten pairs a wheel and adds them up once.
#include "StoricoReale.h"

#include "stats/searches/TerzineAmbo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

// Args: the analysis (2 least, 3 most frequent), the wheels searched together, the last
// draws searched (0: all).
void TerzineFrequenti(benchmark::State& state) {
    if (!statsbench::StoricoPresente(state)) return;
    const auto archivio = statsbench::UltimeReali(state.range(2) > 0 ? static_cast<std::size_t>(state.range(2)) : 1u << 30);
    stats::ParametriTerzineAmbo p;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    p.Ruote.fill(true);
    p.Analisi = static_cast<stats::AnalisiTerzine>(state.range(0));
    p.Contemporanee = static_cast<int>(state.range(1));
    double attesa = 0, righe = 0;
    for (auto _ : state) {
        auto prima = std::chrono::steady_clock::now();
        const auto r = stats::CercaTerzine(archivio, p, [&](std::int32_t) {
            const auto ora = std::chrono::steady_clock::now();
            attesa = std::max(attesa, std::chrono::duration<double, std::milli>(ora - prima).count());
            prima = ora;
            return false;
        });
        righe = 0;
        for (const auto& g : r.Gruppi) righe += static_cast<double>(g.Quante());
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = righe;
    state.counters["stop_wait_ms"] = attesa;
}
BENCHMARK(TerzineFrequenti)
    ->Args({3, 1, 0})
    ->Args({3, 2, 0})
    ->Args({3, 3, 0})
    ->Args({2, 3, 0})
    ->Args({3, 3, 150})
    ->Args({3, 3, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
