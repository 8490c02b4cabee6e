// The delays of the 90 numbers and the top 15 of each wheel over the whole demo archive.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/delays/Ritardi.h"

#include <benchmark/benchmark.h>

namespace {

std::array<bool, 6> TuttePosizioni() { return {false, true, true, true, true, true}; }

// All eleven wheels, every draw: the historical pass reads the whole archive.
void RitardiTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRitardi p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Ruote.fill(true);
    p.Ruote[0] = false;
    p.Posizioni = TuttePosizioni();
    for (auto _ : state) {
        auto r = stats::CalcolaRitardi(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::OrdinaRitardi(r, stats::OrdineRitardi::Attuale, common::FiltroCorrente()));
    }
}
BENCHMARK(RitardiTutteLeRuote)->Unit(benchmark::kMillisecond);

// The top 15 of the ten wheels, one position: the scans read far back.
void RitardiTop15(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    std::array<bool, 6> prima{};
    prima[1] = true;
    for (auto _ : state)
        for (int w = 1; w <= 10; ++w)
            benchmark::DoNotOptimize(stats::Top15Ruota(c.Estrazioni.Tutti(), c.NumeroEstrazioni, w, prima, common::FiltroCorrente()));
}
BENCHMARK(RitardiTop15)->Unit(benchmark::kMillisecond);

} // namespace
