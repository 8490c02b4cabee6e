// The ambata pairings and the frequencies by position over the full demo archive, all
// wheels with Nazionale.
#include "StatsDemo.h"

#include "stats/pairings/Abbinamenti.h"
#include "stats/pairings/FrequenzePosizione.h"

#include <benchmark/benchmark.h>

namespace {

// Each timed pass runs one pairing calculation for number 7, then draws four lists from that
// single result, so the reported time covers both; the parameters are filled once, outside the
// timing.
void AbbinamentiTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriAbbinamenti p;
    p.Ruote.fill(true);
    p.Posizioni.fill(true);
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Numero = 7;
    for (auto _ : state) {
        const auto r = stats::CalcolaAbbinamenti(c.Estrazioni.Tutti(), p);
        // The cast to the class is unchecked, so these bounds must follow the enum if its values
        // change.
        for (int k = 0; k <= 3; ++k)
            benchmark::DoNotOptimize(
                stats::ListaAbbinamenti(r, static_cast<stats::ClasseAbbinamento>(k), p.Numero, p.Filtro));
    }
}
BENCHMARK(AbbinamentiTutteLeRuote)->Unit(benchmark::kMillisecond);

void FrequenzePosizioneTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriFrequenzePosizione p;
    p.Ruote.fill(true);
    // Only the end is set here; the period's start keeps its default.
    p.Periodo.Fine = c.NumeroEstrazioni;
    // The result is otherwise unread, and DoNotOptimize keeps the compiler from dropping the work
    // being timed.
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaFrequenzePosizione(c.Estrazioni.Tutti(), p));
}
BENCHMARK(FrequenzePosizioneTutteLeRuote)->Unit(benchmark::kMillisecond);

} // namespace
