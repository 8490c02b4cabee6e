// The forecast from frequencies, delays and precursors, the waiting times and the capogioco
// multiruota at the demo archive's last draw, each at its heaviest settings (target under
// 20 ms each).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/named/CapogiocoMultiruota.h"
#include "forecast/named/PrevisioneFreqRitPrec.h"
#include "forecast/named/TempiAttesa.h"

#include <benchmark/benchmark.h>

namespace {

void PrevisioneVantesiArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::named::ParametriVantesi p;
    // The last draw, by its 1-based number; the same holds for the other two benchmarks here.
    p.Estrazione = static_cast<std::int32_t>(archivio.size());
    p.Ruota = 1;
    p.Frequenze = 180;
    p.Precursori = forecast::named::VantesiMassimePrecursori;
    p.Tipo = forecast::named::TipoPrecursoriVantesi::Entrambi;
    p.Numeri = {3, 11, 24, 37, 42, 56, 63, 71, 85, 90}; // ten numbers: all 45 ambi
    // Sized from Numeri, so it must follow the line that fills it: one flag per number, all ten
    // off.
    p.Capogioco.assign(p.Numeri.size(), false);
    for (auto _ : state) benchmark::DoNotOptimize(forecast::named::CalcolaVantesi(archivio, p));
}
BENCHMARK(PrevisioneVantesiArchivio)->Unit(benchmark::kMillisecond);

void TempiAttesaArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::named::ParametriAttesa p;
    p.Estrazione = static_cast<std::int32_t>(archivio.size());
    p.Uscite = 999;
    p.Soglia = 10000;
    // A reference into the last record, so the archive must not be empty. Ruote counts from 0
    // here.
    const auto& ultima = archivio.back().Ruote[0];
    // Pairs each of the five numbers drawn with its position counted from 1: k = 0 gives the first
    // number and position 1, k = 4 the fifth and position 5.
    for (int k = 0; k < 5; ++k) p.Spie.push_back({ultima[k], k + 1});
    for (auto _ : state) benchmark::DoNotOptimize(forecast::named::CalcolaTempiAttesa(archivio, p));
}
BENCHMARK(TempiAttesaArchivio)->Unit(benchmark::kMillisecond);

void CapogiocoArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    // The values are matched to the fields by position, so reordering the struct's fields would
    // change their meaning here without necessarily failing to compile.
    const forecast::named::ParametriCapogioco p{static_cast<std::int32_t>(archivio.size()), 1, 50, 36};
    const auto& ultima = archivio.back().Ruote[0];
    // One pass runs the calculation five times, once for each number of the last draw's first
    // entry; a single call takes about a fifth of the reported time.
    for (auto _ : state)
        for (int k = 0; k < 5; ++k) benchmark::DoNotOptimize(forecast::named::CalcolaCapogioco(archivio, p, ultima[k]));
}
BENCHMARK(CapogiocoArchivio)->Unit(benchmark::kMillisecond);

} // namespace
