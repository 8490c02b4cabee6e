// The terni lists of all 90 numbers over the full demo archive, all wheels: the scan of
// every draw and both lists of 500 rows.
#include "StatsDemo.h"

#include "stats/terni/GruppiNumeri.h"
#include "stats/terni/Terni.h"

#include <benchmark/benchmark.h>

namespace {

void TerniTuttiINumeri(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriTerni p;
    p.Ruote.fill(true);
    p.Periodo.Fine = c.NumeroEstrazioni;
    const auto gruppi = common::GruppiScelti(stats::TipoGruppo::Tutti, -1);
    for (auto _ : state) {
        const auto s = stats::CalcolaStatisticheTerni(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::RitardiTerni(s, gruppi, p.Filtro, 500, false));
        benchmark::DoNotOptimize(stats::FrequenzeTerni(s, gruppi, p.Filtro, 500));
    }
    state.counters["draws"] = c.NumeroEstrazioni;
}
BENCHMARK(TerniTuttiINumeri)->Unit(benchmark::kMillisecond);

} // namespace
