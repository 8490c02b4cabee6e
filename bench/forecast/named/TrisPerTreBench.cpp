// Tris per tre over the whole demo archive, all 90 numbers on the 11 wheels: type 2 ("3
// numeri su 1 ruota", 1,292,280 formations) for each ranking (target under 2 s), the other
// types (target under 200 ms). The third argument ranks from the highest value. Literal:
// each formation a pass over the period reading its cells, about 1.3·10^6 × 3,400 × 3 reads
// for type 2.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "forecast/named/TrisPerTre.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

void TrisPerTreArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::InizializzaPrimaEstrazioneRuote();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::named::ParametriTris p;
    p.PrimaEstrazioneRuota = common::ctx().PrimaEstrazioneRuota;
    // From the draw where every wheel, Nazionale included, has started.
    p.Periodo.Inizio = *std::max_element(p.PrimaEstrazioneRuota.begin() + 1, p.PrimaEstrazioneRuota.end());
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    for (std::size_t n = 1; n <= 90; ++n) p.Numeri[n] = true;
    p.Tipo = static_cast<forecast::named::TipoTris>(state.range(0));
    p.Ordinamento = static_cast<int>(state.range(1));
    p.DalPiuAlto = state.range(2) == 1;
    p.Risultati = 999;
    for (auto _ : state) benchmark::DoNotOptimize(forecast::named::CalcolaTris(archivio, p));
    state.counters["draws"] = static_cast<double>(p.Periodo.Fine - p.Periodo.Inizio + 1);
}
BENCHMARK(TrisPerTreArchivio)
    ->ArgsProduct({{0, 1, 3, 4}, {2}, {0}})
    ->ArgsProduct({{2}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
