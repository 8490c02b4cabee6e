// The frequencies of the 90 numbers over the full demo archive: all wheels with
// Nazionale and the whole period, then the top 15 of the ten wheels, then the listing.
#include "StatsDemo.h"

#include "common/modSettaggi.h"
#include "stats/delays/Frequenze.h"

#include <benchmark/benchmark.h>

namespace {

stats::ParametriFrequenze TuttoLArchivio(bool top15) {
    statsbench::CartellaDemo();
    common::SettaRestrizioni();
    stats::ParametriFrequenze p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = common::ctx().NumeroEstrazioni;
    p.Ruote.fill(true);
    p.Posizioni.fill(true);
    p.Top15 = top15;
    return p;
}

void FrequenzeTutteLeRuote(benchmark::State& state) {
    const auto p = TuttoLArchivio(false);
    for (auto _ : state) {
        const auto r = stats::CalcolaFrequenze(common::ctx().Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::NumeriPerFrequenza(r.Frequenze[0], common::FiltroCorrente(), true));
        benchmark::DoNotOptimize(stats::SuddivisioneDecine(r.Frequenze[0], true));
    }
}
BENCHMARK(FrequenzeTutteLeRuote)->Unit(benchmark::kMillisecond);

void FrequenzeTop15(benchmark::State& state) {
    const auto p = TuttoLArchivio(true);
    for (auto _ : state) {
        const auto r = stats::CalcolaFrequenze(common::ctx().Estrazioni.Tutti(), p);
        for (const auto& ruota : r.Frequenze) benchmark::DoNotOptimize(stats::NumeriPerFrequenza(ruota, common::FiltroCorrente(), true, 15));
    }
}
BENCHMARK(FrequenzeTop15)->Unit(benchmark::kMillisecond);

} // namespace
