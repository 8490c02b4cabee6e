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

namespace benchgruppi {

namespace tg = rational::tabulatogruppi;

common::TabellaEstrazioni TabellaGruppiDemo() {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
}

const std::vector<int> UndiciRuote = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

void Tabulato(benchmark::State& state, tg::Famiglia f) {
    const tg::SorgenteTabulato s(TabellaGruppiDemo());
    const tg::ParametriTabulato p{UndiciRuote, f, s.Ultima(), 27, 0, true};
    s.Indici(UndiciRuote, f);
    for (auto _ : state) benchmark::DoNotOptimize(tg::CalcolaTabulato(s, p));
}
void TabulatoDecine(benchmark::State& state) { Tabulato(state, tg::Famiglia::Decine); }
void TabulatoSestine(benchmark::State& state) { Tabulato(state, tg::Famiglia::SestineLumira); }
BENCHMARK(TabulatoDecine)->Unit(benchmark::kMillisecond);
BENCHMARK(TabulatoSestine)->Unit(benchmark::kMillisecond);

// A new wheel set or family indexes the draws again.
void TabulatoIndiciNuovi(benchmark::State& state) {
    const tg::SorgenteTabulato s(TabellaGruppiDemo());
    int giro = 0;
    for (auto _ : state) {
        const tg::Famiglia f = ++giro % 2 ? tg::Famiglia::Figure : tg::Famiglia::Cadenze;
        benchmark::DoNotOptimize(tg::CalcolaTabulato(s, {UndiciRuote, f, s.Ultima(), 27, 0, true}));
    }
}
BENCHMARK(TabulatoIndiciNuovi)->Unit(benchmark::kMillisecond);

void RigheEGriglia(benchmark::State& state) {
    const tg::SorgenteTabulato s(TabellaGruppiDemo());
    const auto t = tg::CalcolaTabulato(s, {UndiciRuote, tg::Famiglia::Decine, s.Ultima(), 27, 0, true});
    for (auto _ : state) {
        benchmark::DoNotOptimize(tg::RigheTabulato(t, "Tutte + NZ"));
        benchmark::DoNotOptimize(tg::RigheRapporto(t, "Tutte + NZ", "12/12/2026"));
        for (int g = 1; g <= 9; ++g) benchmark::DoNotOptimize(tg::RigheProbabili(tg::Griglia(&t, tg::Famiglia::Decine, g, false)));
    }
}
BENCHMARK(RigheEGriglia)->Unit(benchmark::kMillisecond);

void EvoluzioneFinestra(benchmark::State& state) {
    const auto t = TabellaGruppiDemo();
    for (auto _ : state) {
        const tg::SorgenteTabulato s(t);
        benchmark::DoNotOptimize(tg::CalcolaEvoluzione(s, {tg::Famiglia::Decine, 3, s.Ultima() - 10, 1, 27, false}));
    }
}
BENCHMARK(EvoluzioneFinestra)->Unit(benchmark::kMillisecond);

void SfaldamentoDiOgniNumero(benchmark::State& state) {
    const auto t = TabellaGruppiDemo();
    for (auto _ : state)
        for (int n : tg::MembriDi(tg::Famiglia::Decine, 3))
            benchmark::DoNotOptimize(tg::SfaldamentoDelNumero(t, UndiciRuote, tg::Famiglia::Decine, n, t.Fine, 27));
}
BENCHMARK(SfaldamentoDiOgniNumero)->Unit(benchmark::kMillisecond);

void RicercaSfaldamenti(benchmark::State& state) {
    const auto t = TabellaGruppiDemo();
    for (auto _ : state) benchmark::DoNotOptimize(tg::NumeriSfaldati(t, UndiciRuote, tg::Famiglia::Decine, 3, t.Fine, 3, 27));
}
BENCHMARK(RicercaSfaldamenti)->Unit(benchmark::kMillisecond);

void StessaSede(benchmark::State& state) {
    const auto t = TabellaGruppiDemo();
    tg::ParametriSede p;
    p.RuotaSpia = 8;
    p.Ruote = {2, 3, 8, 11};
    p.Spia = 25;
    p.Controllati = {21, 22, 23, 24, 26, 27};
    p.Fine = t.Fine;
    for (auto _ : state) benchmark::DoNotOptimize(tg::SfaldamentiInSede(t, p));
}
BENCHMARK(StessaSede)->Unit(benchmark::kMillisecond);

void NumeriDiScelta(benchmark::State& state) {
    const tg::SorgenteTabulato s(TabellaGruppiDemo());
    tg::ParametriScelti p;
    p.Ruote = UndiciRuote;
    p.Membri = tg::MembriDi(tg::Famiglia::Figure, 4);
    p.Numeri = {5, 17, 29, 33, 41, 58, 62, 76, 84, 90};
    p.Fine = s.Ultima();
    for (auto _ : state) benchmark::DoNotOptimize(tg::ContaNumeriScelti(s, p));
}
BENCHMARK(NumeriDiScelta)->Unit(benchmark::kMillisecond);

} // namespace benchgruppi
