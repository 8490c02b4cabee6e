// The ambetto pairs over the full demo archive: all wheels with Nazionale, every draw,
// every pair of the 90 numbers (the largest scan), by delay and by frequency.
#include "StatsDemo.h"

#include "stats/delays/RitFreAmbetti.h"

#include <benchmark/benchmark.h>

namespace {

void RitFreAmbettiTutti(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRitFreAmbetti p;
    p.Ruote.fill(true);
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Famiglia = stats::TuttiINumeri;
    p.SoloDistanzaMaggiore = false;
    p.PrioritaFrequenza = state.range(0) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaRitFreAmbetti(c.Estrazioni.Tutti(), p));
    state.counters["draws"] = c.NumeroEstrazioni;
}
BENCHMARK(RitFreAmbettiTutti)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
