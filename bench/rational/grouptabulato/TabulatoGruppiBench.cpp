// The group tabulato over the whole demo archive. Target: the tabulato on the 11 wheels with
// N = 27, draw zero and the backward search on, under 5 ms (over the draws indexed once per
// archive and wheel set, as the window keeps them); its text lines and grid alongside.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rational::tabulatogruppi;

forecast::spie::TabellaSpie TabellaDemo() {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    return forecast::spie::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
}

const std::vector<int> Undici = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

void Tabulato(benchmark::State& state, Famiglia f) {
    const SorgenteTabulato s(TabellaDemo());
    const ParametriTabulato p{Undici, f, s.Ultima(), 27, 0, true};
    s.Indici(Undici, f);
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaTabulato(s, p));
}
void TabulatoDecine(benchmark::State& state) { Tabulato(state, Famiglia::Decine); }
void TabulatoSestine(benchmark::State& state) { Tabulato(state, Famiglia::SestineLumira); }
BENCHMARK(TabulatoDecine)->Unit(benchmark::kMillisecond);
BENCHMARK(TabulatoSestine)->Unit(benchmark::kMillisecond);

// A new wheel set or family indexes the draws again.
void TabulatoIndiciNuovi(benchmark::State& state) {
    const SorgenteTabulato s(TabellaDemo());
    int giro = 0;
    for (auto _ : state) {
        const Famiglia f = ++giro % 2 ? Famiglia::Figure : Famiglia::Cadenze;
        benchmark::DoNotOptimize(CalcolaTabulato(s, {Undici, f, s.Ultima(), 27, 0, true}));
    }
}
BENCHMARK(TabulatoIndiciNuovi)->Unit(benchmark::kMillisecond);

void RigheEGriglia(benchmark::State& state) {
    const SorgenteTabulato s(TabellaDemo());
    const auto t = CalcolaTabulato(s, {Undici, Famiglia::Decine, s.Ultima(), 27, 0, true});
    for (auto _ : state) {
        benchmark::DoNotOptimize(RigheTabulato(t, "Tutte + NZ"));
        benchmark::DoNotOptimize(RigheRapporto(t, "Tutte + NZ", "12/12/2026"));
        for (int g = 1; g <= 9; ++g) benchmark::DoNotOptimize(RigheProbabili(Griglia(&t, Famiglia::Decine, g, false)));
    }
}
BENCHMARK(RigheEGriglia)->Unit(benchmark::kMillisecond);

} // namespace
