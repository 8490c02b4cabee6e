// The ambi's delays and frequencies over the full demo archive, all eleven wheels, every draw:
// the scan with the ranking of all 4005 ambi (target 50 ms), and of a family (target 10 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/delays/Ambi.h"
#include "stats/delays/TabellaAmbi.h"

#include <benchmark/benchmark.h>

namespace {

std::array<bool, 12> TutteLeRuote() {
    std::array<bool, 12> r{};
    r.fill(true);
    // Index 0 is turned off after the fill, which leaves indices 1 to 11, one for each of the
    // eleven wheels.
    r[0] = false;
    return r;
}

void Calcola(benchmark::State& state, stats::FamigliaAmbi famiglia, int cifra, int risultati) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    const stats::TabellaAmbi* tabella = stats::TabellaAmbiInstallata(true);
    // A null table stops only the families built from it: the run is marked as failed and returns
    // before the timed loop. Other families go on with the null pointer.
    if (stats::FamigliaDaTabella(famiglia) && !tabella) {
        state.SkipWithError("no ambi table in the demo folder");
        return;
    }
    // The family's list is built once, outside the timing, so the loop measures only the scan and
    // the two rankings.
    const auto ambi = stats::AmbiFamiglia(famiglia, cifra, tabella);
    for (auto _ : state) {
        // One scan per iteration feeds both rankings. It takes no family, so its work is the same
        // for the three benchmarks below, which differ only in the list ranked and the results
        // asked for.
        const auto u = stats::ContaUsciteAmbi(c.Estrazioni.Tutti(), 1, c.NumeroEstrazioni, TutteLeRuote(), common::FiltroCorrente());
        const auto ritardi =
            stats::ClassificaRitardiAmbi(u, ambi, stats::FamigliaDaTabella(famiglia), risultati, stats::OrdineAmbi::Attuale, false);
        const auto frequenze = stats::ClassificaFrequenzeAmbi(u, ambi, risultati, false);
        benchmark::DoNotOptimize(ritardi);
        benchmark::DoNotOptimize(frequenze);
    }
}

void Ambi_TuttiGliAmbi(benchmark::State& state) { Calcola(state, stats::FamigliaAmbi::TuttiGliAmbi, -1, 500); }
void Ambi_CadenzeTutte(benchmark::State& state) { Calcola(state, stats::FamigliaAmbi::Cadenza, -1, 50); }
void Ambi_Vertibili(benchmark::State& state) { Calcola(state, stats::FamigliaAmbi::Vertibili, -1, 28); }
BENCHMARK(Ambi_TuttiGliAmbi)->Unit(benchmark::kMillisecond);
BENCHMARK(Ambi_CadenzeTutte)->Unit(benchmark::kMillisecond);
BENCHMARK(Ambi_Vertibili)->Unit(benchmark::kMillisecond);

} // namespace
