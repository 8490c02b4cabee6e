// The best pair of wheels over all 55 pairs of the eleven wheels, on the last 1000 draws
// of the demo archive, for each kind of repeated formation.
#include "StatsDemo.h"

#include "stats/terni/NumeriRipetuti.h"

#include <benchmark/benchmark.h>

namespace {

void MiglioreCoppiaTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRipetuti p;
    p.Ruote.fill(true);
    p.Posizioni.fill(true);
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Periodo.Inizio = p.Periodo.Fine - 999;
    p.Sorte = static_cast<stats::SorteRipetuti>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(stats::MiglioreCoppiaRuote(c.Estrazioni.Tutti(), p));
}
BENCHMARK(MiglioreCoppiaTutteLeRuote)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
