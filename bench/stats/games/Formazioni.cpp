// The search of formations of chosen numbers on the 10eLotto: 20 ticked numbers, formations
// of ten (184,756), over the capped draws of the whole demo archive.
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/formations/FormazioniScelte.h"
#include "stats/games/FinestreGioco.h"

#include <benchmark/benchmark.h>

namespace {

void FormazioniScelte20Decine(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::ctx().GiocoCorrente = common::Gioco10eLotto;
    const auto a = stats::ArchivioCorrente(stats::Gioco::DieciELotto);
    const stats::PresenzeFormazioni presenze(a, 1, a.Conta(), stats::LimiteEstrazioniFormazioni(10));
    std::vector<int> numeri;
    for (int n = 3; n <= 90 && numeri.size() < 20; n += 4) numeri.push_back(n);
    const int sorte = static_cast<int>(state.range(0));
    double esaminate = 0;
    for (auto _ : state) {
        const auto esito = stats::CercaFormazioniScelte(presenze, numeri, 10, sorte, 100);
        esaminate += esito.Esaminate;
        benchmark::DoNotOptimize(esito.Trovate.size());
    }
    state.counters["formazioni/s"] = benchmark::Counter(esaminate, benchmark::Counter::kIsRate);
}
BENCHMARK(FormazioniScelte20Decine)->Arg(4)->Arg(6)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
