// The chart calculations over the full demo archive: the frequencies of a group of 20
// numbers by months over every draw (about 1,800 periods), the last delays of the same
// group, and the presence bars of one wheel. Each reads its draws as the window does.
// Targets: each chart under 10 ms.
#include "StatsDemo.h"

#include "stats/charts/ArchivioGrafico.h"
#include "stats/charts/Barrette.h"
#include "stats/charts/Grafico.h"

#include <benchmark/benchmark.h>

namespace {

stats::ParametriGrafico GruppoVenti(stats::GiocoGrafico gioco) {
    stats::ParametriGrafico p;
    p.Gioco = gioco;
    for (int n = 1; n <= 20; ++n) p.Numeri.push_back(n * 4);
    p.Sorte = 2;
    p.Posizioni.fill(true);
    for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    p.ContaRuote = 10;
    p.Periodo.Fine = stats::UltimaEstrazione(gioco);
    // The window starts on the first draw of its game (the 10eLotto ones are derived only
    // once every wheel draws).
    const auto tutte = stats::EstrazioniGrafico(gioco, 1, p.Periodo.Fine);
    p.Periodo.Inizio = 1;
    while (p.Periodo.Inizio < p.Periodo.Fine && !tutte[static_cast<std::size_t>(p.Periodo.Inizio - 1)].Valida)
        ++p.Periodo.Inizio;
    p.FineRitardi = p.Periodo.Fine;
    return p;
}

void GraficoFrequenzeMesi(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto gioco = static_cast<stats::GiocoGrafico>(state.range(0));
    const auto p = GruppoVenti(gioco);
    std::size_t punti = 0;
    for (auto _ : state) {
        const auto r = stats::FrequenzePeriodi(stats::EstrazioniGrafico(gioco, p.Periodo.Inizio, p.Periodo.Fine), p);
        punti = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["periods"] = static_cast<double>(punti);
}
BENCHMARK(GraficoFrequenzeMesi)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void GraficoUltimiRitardi(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto gioco = static_cast<stats::GiocoGrafico>(state.range(0));
    const auto p = GruppoVenti(gioco);
    for (auto _ : state) {
        const auto uscite = stats::ElencoRitardi(stats::EstrazioniGrafico(gioco, 1, p.FineRitardi), p);
        benchmark::DoNotOptimize(stats::UltimiRitardi(uscite, 30));
    }
}
BENCHMARK(GraficoUltimiRitardi)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BarrettePresenze(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    for (auto _ : state) benchmark::DoNotOptimize(stats::Barre(stats::ContaPresenze(c.Estrazioni.Tutti(), 1, c.NumeroEstrazioni)));
}
BENCHMARK(BarrettePresenze)->Unit(benchmark::kMicrosecond);

} // namespace
