// The group tabulato over the whole demo archive. Targets: the tabulato on the 11 wheels with
// N = 27, draw zero and the backward search on, under 5 ms (over the draws indexed once per
// archive and wheel set, as the window keeps them); an evolution window (18 draws recounted and
// followed to the archive's end, the draws indexed afresh as the window does) under 20 ms; each
// sfaldamenti search and the same-seat check under 5 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/grouptabulato/Evoluzione.h"
#include "rational/grouptabulato/NumeriScelti.h"
#include "rational/grouptabulato/Sfaldamenti.h"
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

void EvoluzioneFinestra(benchmark::State& state) {
    const auto t = TabellaDemo();
    for (auto _ : state) {
        const SorgenteTabulato s(t);
        benchmark::DoNotOptimize(CalcolaEvoluzione(s, {Famiglia::Decine, 3, s.Ultima() - 10, 1, 27, false}));
    }
}
BENCHMARK(EvoluzioneFinestra)->Unit(benchmark::kMillisecond);

void SfaldamentoDiOgniNumero(benchmark::State& state) {
    const auto t = TabellaDemo();
    for (auto _ : state)
        for (int n : MembriDi(Famiglia::Decine, 3))
            benchmark::DoNotOptimize(SfaldamentoDelNumero(t, Undici, Famiglia::Decine, n, t.Fine, 27));
}
BENCHMARK(SfaldamentoDiOgniNumero)->Unit(benchmark::kMillisecond);

void RicercaSfaldamenti(benchmark::State& state) {
    const auto t = TabellaDemo();
    for (auto _ : state) benchmark::DoNotOptimize(NumeriSfaldati(t, Undici, Famiglia::Decine, 3, t.Fine, 3, 27));
}
BENCHMARK(RicercaSfaldamenti)->Unit(benchmark::kMillisecond);

void StessaSede(benchmark::State& state) {
    const auto t = TabellaDemo();
    ParametriSede p;
    p.RuotaSpia = 8;
    p.Ruote = {2, 3, 8, 11};
    p.Spia = 25;
    p.Controllati = {21, 22, 23, 24, 26, 27};
    p.Fine = t.Fine;
    for (auto _ : state) benchmark::DoNotOptimize(SfaldamentiInSede(t, p));
}
BENCHMARK(StessaSede)->Unit(benchmark::kMillisecond);

void NumeriDiScelta(benchmark::State& state) {
    const SorgenteTabulato s(TabellaDemo());
    ParametriScelti p;
    p.Ruote = Undici;
    p.Membri = MembriDi(Famiglia::Figure, 4);
    p.Numeri = {5, 17, 29, 33, 41, 58, 62, 76, 84, 90};
    p.Fine = s.Ultima();
    for (auto _ : state) benchmark::DoNotOptimize(ContaNumeriScelti(s, p));
}
BENCHMARK(NumeriDiScelta)->Unit(benchmark::kMillisecond);

} // namespace
