// The decine tabulato over the 90 numbers on the 11 wheels of the whole demo archive, N = 27 with
// the comparison window 27 outings back. Target: under 10 ms (over the draws indexed once per
// archive and wheel set, as the window keeps them); the indexing of a new wheel set is timed too.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/books/Libro.h"

#include <benchmark/benchmark.h>

namespace benchdecinetutte {

using namespace rational::libri;

common::TabellaEstrazioni TabellaDemo() {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
}

const std::vector<int> UndiciRuote = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

void DecineUndiciRuoteDifferenza27(benchmark::State& state) {
    const SorgenteLibro s(TabellaDemo(), UndiciRuote, FamigliaLibro::Decine);
    ParametriLibro p;
    p.Fine = s.Tabella().Fine;
    p.Volte = 27;
    p.Differenza = 27;
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaLibro(s, p));
}
BENCHMARK(DecineUndiciRuoteDifferenza27)->Unit(benchmark::kMillisecond);

void DecineUndiciRuoteIndici(benchmark::State& state) {
    const auto t = TabellaDemo();
    for (auto _ : state) benchmark::DoNotOptimize(SorgenteLibro(t, UndiciRuote, FamigliaLibro::Decine));
}
BENCHMARK(DecineUndiciRuoteIndici)->Unit(benchmark::kMillisecond);

} // namespace benchdecinetutte
