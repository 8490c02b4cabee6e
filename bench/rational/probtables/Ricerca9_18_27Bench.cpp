// The decade follow-up searches over the whole demo archive (about 10,800 Lotto draws). Targets:
// the search of the 90 numbers on the 11 wheels under 10 ms, and each recalculation of the
// comparison window under 10 ms, both as the windows run them (the draws read again and checked
// against the kept index, then the counts). The literal walk reads each number's draws back to its
// 27th outing, draw by draw and wheel by wheel; the index built once per set of draws is timed apart.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/probtables/Ricerca9_18_27.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rational::probtables;

const std::vector<int> Undici{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

void IndiceUndiciRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    for (auto _ : state) benchmark::DoNotOptimize(Fonte9_18_27(TabellaLotto9_18_27(a), Undici));
}
BENCHMARK(IndiceUndiciRuote)->Unit(benchmark::kMillisecond);

void RicercaUndiciRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    FonteRiusata riusata;
    riusata.Per(TabellaLotto9_18_27(a), Undici);
    ParametriRicerca9_18_27 p;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    for (auto _ : state) {
        // As the window runs it: the draws' table built anew, the index kept while they are unchanged.
        const Fonte9_18_27& fonte = riusata.Per(TabellaLotto9_18_27(a), Undici);
        benchmark::DoNotOptimize(CercaSeguiti9_18_27(fonte, p));
    }
}
BENCHMARK(RicercaUndiciRuote)->Unit(benchmark::kMillisecond);

void RicercaUnaRuota(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    const Fonte9_18_27 fonte(TabellaLotto9_18_27(a), {1});
    ParametriRicerca9_18_27 p;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    p.Classi = Disposizione::Cadenze;
    for (auto _ : state) benchmark::DoNotOptimize(CercaSeguiti9_18_27(fonte, p));
}
BENCHMARK(RicercaUnaRuota)->Unit(benchmark::kMillisecond);

void RicalcoloComparativa(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    FonteRiusata riusata;
    riusata.Per(TabellaLotto9_18_27(a), Undici);
    ParametriComparativa p;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    int n = 0;
    for (auto _ : state) {
        p.Numero = n++ % 90 + 1;
        p.Differenza = n % 10 + 1;
        const Fonte9_18_27& fonte = riusata.Per(TabellaLotto9_18_27(a), Undici);
        benchmark::DoNotOptimize(ConfrontaSeguiti9_18_27(fonte, p));
    }
}
BENCHMARK(RicalcoloComparativa)->Unit(benchmark::kMillisecond);

} // namespace
