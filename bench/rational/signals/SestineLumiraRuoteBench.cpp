// The Lumira sestine tabulato of the 90 numbers on the eleven wheels over the whole demo archive
// (N = 27, the ambi of the first sestina's pass) and its summary of signals. Target: the tabulato
// on 11 wheels (over the draws indexed once per archive and wheel set, as the window keeps them)
// under 10 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/books/Libro.h"
#include "rational/signals/RiepilogoSegnalazioni.h"

#include <benchmark/benchmark.h>

namespace sestine_bench {

using namespace rational::libri;

const SorgenteLibro& UndiciRuote() {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    static const SorgenteLibro s(
        common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{}),
        std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, FamigliaLibro::SestineLumira);
    return s;
}

ParametriLibro Parametri(const SorgenteLibro& s) {
    ParametriLibro p;
    p.Fine = s.Tabella().Fine;
    p.Volte = 27;
    p.AmbiDelPrimoGruppo = true;
    return p;
}

void SorgenteUndiciRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    const auto t = common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SorgenteLibro(t, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, FamigliaLibro::SestineLumira));
}
BENCHMARK(SorgenteUndiciRuote)->Unit(benchmark::kMillisecond);

void TabulatoSestineUndiciRuote(benchmark::State& state) {
    const SorgenteLibro& s = UndiciRuote();
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaLibro(s, Parametri(s)));
}
BENCHMARK(TabulatoSestineUndiciRuote)->Unit(benchmark::kMillisecond);

void RiepilogoSegnalazioni(benchmark::State& state) {
    const SorgenteLibro& s = UndiciRuote();
    const Libro l = CalcolaLibro(s, Parametri(s));
    const auto& t = s.Tabella();
    std::array<int, 5> estratti{};
    for (int k = 0; k < 5; ++k) estratti[static_cast<std::size_t>(k)] = t.Ruota(t.Fine, 1)[k];
    for (auto _ : state) benchmark::DoNotOptimize(rational::segnali::RigheRiepilogo(l.Primi, estratti, 10));
}
BENCHMARK(RiepilogoSegnalazioni)->Unit(benchmark::kMillisecond);

} // namespace sestine_bench
