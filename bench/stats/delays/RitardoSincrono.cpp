// The three synchronous level delay calculations over the full demo archive: the
// situation of the last 250 draws, RLS1 Globale over the whole period and RLS1
// Multiruota at the last draw.
#include "StatsDemo.h"

#include "stats/delays/RitardoSincrono.h"

#include <benchmark/benchmark.h>

namespace {

void RitardoSincronoSituazione(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    for (auto _ : state) {
        const auto gruppi = stats::SituazioneAttuale(c.Estrazioni.Tutti(), 1, c.NumeroEstrazioni);
        benchmark::DoNotOptimize(stats::ElencoSituazione(gruppi, stats::OrdineSituazione::Rapporto));
    }
}
BENCHMARK(RitardoSincronoSituazione)->Unit(benchmark::kMillisecond);

void RitardoSincronoRls1Globale(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    for (auto _ : state) {
        const auto r = stats::Rls1Globale(c.Estrazioni.Tutti(), 1, 1, c.NumeroEstrazioni, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(stats::ElencoRls1Globale(r, stats::OrdineRls1::Attuale));
    }
}
BENCHMARK(RitardoSincronoRls1Globale)->Arg(3)->Arg(99)->Unit(benchmark::kMillisecond);

void RitardoSincronoRls1Multiruota(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    for (auto _ : state) {
        const auto r = stats::Rls1Multiruota(c.Estrazioni.Tutti(), c.NumeroEstrazioni);
        benchmark::DoNotOptimize(stats::ElencoRls1Multiruota(r, stats::OrdineMultiruota::RapportoTotale));
    }
}
BENCHMARK(RitardoSincronoRls1Multiruota)->Unit(benchmark::kMillisecond);

} // namespace
