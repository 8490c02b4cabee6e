// The tabulato summary and its recapitulation over the whole demo archive, up to its last draw.
// Targets: a summary of 10 listed draws with K = 27 under 10 ms, its quindicine-book kind under
// 30 ms, the recapitulation of the 15 Lumira sestine on the 11 wheels under 1 s.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/followup/StatoArchivio.h"
#include "rational/signals/Ricapitolo.h"
#include "rational/signals/Segnalazioni.h"

#include <benchmark/benchmark.h>

namespace riepilogo_bench {

using namespace rational::segnali;

const rational::seguito::StatoArchivio& Demo() {
    statsbench::CartellaDemo();
    static const rational::seguito::StatoArchivio s(common::ctx().Estrazioni.Tutti());
    return s;
}

ParametriRiepilogo Ultime10(Formazione tipo, int gruppo) {
    ParametriRiepilogo p;
    p.Periodo.Fine = Demo().Tabella().Fine;
    p.Periodo.Inizio = p.Periodo.Fine - 9;
    p.Tipo = tipo;
    p.Gruppo = gruppo;
    p.Volte = 27;
    return p;
}

void RiepilogoDecine(benchmark::State& state) {
    auto p = Ultime10(Formazione::Decine, 1);
    p.Tutti90 = true; // every number of the draws listed: the most work of the kind
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaRiepilogo(Demo(), p));
}
BENCHMARK(RiepilogoDecine)->Unit(benchmark::kMillisecond);

void RiepilogoLibro(benchmark::State& state) {
    auto p = Ultime10(Formazione::QuindicineLibro, 1);
    p.Tutti90 = true;
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaRiepilogo(Demo(), p));
}
BENCHMARK(RiepilogoLibro)->Unit(benchmark::kMillisecond);

void RicapitoloSestine(benchmark::State& state) {
    const auto p = Ultime10(Formazione::SestineLumira, 1);
    const std::vector<int> ruote{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaRicapitolo(Demo(), p, ruote));
}
BENCHMARK(RicapitoloSestine)->Unit(benchmark::kMillisecond);

} // namespace riepilogo_bench
