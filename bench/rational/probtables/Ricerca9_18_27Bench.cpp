// The decade follow-up searches over the whole demo archive (about 10,800 Lotto draws). Targets:
// the search of the 90 numbers on the 11 wheels under 10 ms, and each recalculation of the
// comparison window under 10 ms, both as the windows run them (the draws read again and checked
// against the kept index, then the counts). The literal walk reads each number's draws back to its
// 27th outing, draw by draw and wheel by wheel; the index, built once per set of draws whatever the wheels, is timed apart.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/followup/ArchiviAperti.h"
#include "rational/followup/StatoArchivio.h"
#include "rational/probtables/Ricerca9_18_27.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace rational::probtables;


void IndiceArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    for (auto _ : state)
        benchmark::DoNotOptimize(Fonte9_18_27(std::make_shared<const rational::seguito::StatoArchivio>(a)));
}
BENCHMARK(IndiceArchivio)->Unit(benchmark::kMillisecond);

void RicercaUndiciRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    rational::seguito::ArchivioLotto();
    ParametriRicerca9_18_27 p;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    for (auto _ : state) {
        // As the window runs it: the draws checked against the shared state, its index kept while they are unchanged.
        const Fonte9_18_27 fonte(rational::seguito::ArchivioLotto());
        benchmark::DoNotOptimize(CercaSeguiti9_18_27(fonte, p));
    }
}
BENCHMARK(RicercaUndiciRuote)->Unit(benchmark::kMillisecond);

void RicercaUnaRuota(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    const Fonte9_18_27 fonte(std::make_shared<const rational::seguito::StatoArchivio>(a));
    ParametriRicerca9_18_27 p;
    p.Ruote = {1};
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    p.Classi = Disposizione::Cadenze;
    for (auto _ : state) benchmark::DoNotOptimize(CercaSeguiti9_18_27(fonte, p));
}
BENCHMARK(RicercaUnaRuota)->Unit(benchmark::kMillisecond);

void RicalcoloComparativa(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    rational::seguito::ArchivioLotto();
    ParametriComparativa p;
    int ruote = 0;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    int n = 0;
    for (auto _ : state) {
        p.Numero = n++ % 90 + 1;
        p.Differenza = n % 10 + 1;
        // A wheel clicked: another set of wheels every time, over the same index.
        p.Ruote.clear();
        ruote = ruote % 2047 + 1;
        for (int r = 1; r <= 11; ++r)
            if (ruote & (1 << (r - 1))) p.Ruote.push_back(r);
        const Fonte9_18_27 fonte(rational::seguito::ArchivioLotto());
        benchmark::DoNotOptimize(ConfrontaSeguiti9_18_27(fonte, p));
    }
}
BENCHMARK(RicalcoloComparativa)->Unit(benchmark::kMillisecond);

} // namespace
