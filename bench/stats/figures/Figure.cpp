// The figure search and the cyclic frequencies over the full demo archive: a figure search
// together and wheel by wheel, and the cyclic frequencies of the 90 numbers on every wheel
// in cycles and in months.
#include "StatsDemo.h"
#include "searches/MisuraRicercaNumeri.h"

#include "stats/figures/FrequenzeCicliche.h"
#include "stats/searches/RicercaNumeri.h"

#include <benchmark/benchmark.h>

namespace {

// Arg: 0 all wheels together, 1 the ten wheels one pass each.
void RicercaFigureTutte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRicercaNumeri p;
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Numeri = {1, 5, 9};
    p.Figure = stats::TipoFigura::Classica;
    p.Ruote.fill(true);
    p.Posizioni.fill(true);
    p.Sorte = 2;
    statsbench::MisuraRicercaNumeri(state, p, state.range(0) != 0);
}
BENCHMARK(RicercaFigureTutte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg: 0 cycles of 18 draws, 1 month blocks, 2 months grouped; the whole archive.
void FrequenzeCicliche(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriCicli p;
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Ruote.fill(true);
    p.Posizioni.fill(true);
    p.Mesi = state.range(0) != 0;
    p.Raggruppa = state.range(0) == 2;
    p.MesiScelti.fill(true);
    const auto gruppi = stats::GruppiNumeriCicli();
    for (auto _ : state) {
        const stats::ConteggiCicli conti = stats::ContaSortiteCicli(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::TabellaFrequenzeCicliche(conti, p, gruppi, "n.", 1));
    }
    state.counters["draws"] = c.NumeroEstrazioni;
}
BENCHMARK(FrequenzeCicliche)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
