// Cyclic frequencies over the whole demo archive, 11 wheels, cycles of 18 draws, 4005 rows:
// "Quartine per estratto" under each key (target under 1 s), "Quartine per ambo" (under 2 s),
// terzine and ambi (under 200 ms), numbers and pairs (under 20 ms), and the coverage (50 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/cyclic/FiltriCicli.h"
#include "forecast/cyclic/FrequenzeCicliche.h"

#include <benchmark/benchmark.h>

namespace {

using namespace forecast::cicliche;

ParametriCicli Tutto(Sorte s, Criterio c) {
    ParametriCicli p;
    p.Fine = static_cast<std::int32_t>(common::ctx().Estrazioni.Tutti().size());
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    p.Tipo = s;
    p.Ordine = c;
    p.EstrazioniPerCiclo = 18;
    p.QuantiRisultati = 4005;
    return p;
}

void CicliSorte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = Tutto(static_cast<Sorte>(state.range(0)), static_cast<Criterio>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaFrequenzeCicliche(archivio, p));
}
BENCHMARK(CicliSorte)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3}})
    ->Args({3, 4})
    ->Unit(benchmark::kMillisecond);

void CicliCopertura(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    auto p = Tutto(Sorte::Ambi, Criterio::Frequenza);
    // The last 100 cycles of 18 draws, as the coverage takes at most 100 cycle columns.
    p.Inizio = p.Fine - 1800 + 1;
    const auto r = CalcolaFrequenzeCicliche(archivio, p);
    std::vector<std::vector<std::int32_t>> cicli;
    for (const auto& riga : r.Righe) cicli.push_back(riga.Cicli);
    for (auto _ : state) benchmark::DoNotOptimize(CoperturaTotale(cicli));
}
BENCHMARK(CicliCopertura)->Unit(benchmark::kMillisecond);

} // namespace
