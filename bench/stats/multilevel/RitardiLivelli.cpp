// The five-level delays at levels 26 to 30 over the whole demo archive: all wheels, and
// the longest walk, one wheel at one position.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/RitardiLivelli.h"

#include <benchmark/benchmark.h>

namespace {

// Shared timed body: one iteration computes the five levels and then sorts each of them, so both
// costs are in the figure. Callers must load the demo archive and fill p first, since the draws
// are read from the context here.
void Livelli(benchmark::State& state, const stats::ParametriRitardiLivelli& p) {
    for (auto _ : state) {
        const auto r = stats::CalcolaRitardiLivelli(common::ctx().Estrazioni.Tutti(), p, {26, 27, 28, 29, 30});
        for (const auto& livello : r) benchmark::DoNotOptimize(stats::OrdinaRitardiLivello(livello, false, common::FiltroCorrente()));
    }
}

void RitardiLivelliTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    stats::ParametriRitardiLivelli p;
    p.Fine = common::ctx().NumeroEstrazioni;
    p.Ruote.fill(true);
    // fill also sets element 0, but wheels and positions are numbered from 1, so that element is
    // cleared again.
    p.Ruote[0] = false;
    p.Posizioni.fill(true);
    p.Posizioni[0] = false;
    Livelli(state, p);
}
BENCHMARK(RitardiLivelliTutteLeRuote)->Unit(benchmark::kMicrosecond);

void RitardiLivelliBariPrimaPosizione(benchmark::State& state) {
    statsbench::CartellaDemo();
    stats::ParametriRitardiLivelli p;
    p.Fine = common::ctx().NumeroEstrazioni;
    // With one wheel and one position each draw offers a single number, so reaching level 30 takes
    // many more draws.
    p.Ruote[1] = true;
    p.Posizioni[1] = true;
    Livelli(state, p);
}
BENCHMARK(RitardiLivelliBariPrimaPosizione)->Unit(benchmark::kMicrosecond);

} // namespace
