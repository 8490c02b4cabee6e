// The worst selections the search of chosen numbers on the 10eLotto takes: every number
// ticked. The tens to sevens of 90 numbers are refused up front; the sixes of all 90
// (622 million formations, the most one search may examine) with a sorte no draw of the
// loaded ones reaches, so every formation scans every loaded draw; and the sixes with the
// lowest minimum delay, which stop at the rows' cap.
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/formations/FormazioniScelte.h"
#include "stats/games/FinestreGioco.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

// state.range(0): sorte; state.range(1): minimum delay.
void FormazioniScelteNovantaSestine(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::ctx().GiocoCorrente = common::Gioco10eLotto;
    const auto a = stats::ArchivioCorrente(stats::Gioco::DieciELotto);
    const stats::PresenzeFormazioni presenze(a, 1, a.Conta(), stats::LimiteEstrazioniFormazioni(6));
    std::vector<int> numeri(90);
    std::iota(numeri.begin(), numeri.end(), 1);
    double esaminate = 0, trovate = 0;
    for (auto _ : state) {
        const auto esito = stats::CercaFormazioniScelte(presenze, numeri, 6, static_cast<int>(state.range(0)),
                                                        static_cast<std::int32_t>(state.range(1)));
        esaminate += esito.Esaminate;
        trovate += static_cast<double>(esito.Trovate.size());
    }
    state.counters["formazioni/s"] = benchmark::Counter(esaminate, benchmark::Counter::kIsRate);
    state.counters["esaminate"] = benchmark::Counter(esaminate, benchmark::Counter::kAvgIterations);
    state.counters["trovate"] = benchmark::Counter(trovate, benchmark::Counter::kAvgIterations);
    state.counters["possibili"] = stats::FormazioniPossibili(90, 6);
}
BENCHMARK(FormazioniScelteNovantaSestine)
    ->Args({6, 1000000})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
