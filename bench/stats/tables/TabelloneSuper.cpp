// The SuperEnalotto board over the full demo SuperEnalotto archive: the two table files
// rebuilt from nothing (target under 2 s; the routine's literal form compares every draw of
// each 230-draw window with every earlier row, about 230 * 229 / 2 row comparisons of 36
// pairs a draw), one board (under 1 ms) and the maxima scan of the whole table (under 50 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "stats/tables/MassimiStorici.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneSuper.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StoreSuperDaZero(benchmark::State& state) {
    const auto file = stats::PercorsiTabelloneSuper(statsbench::CartellaDemo() / "Tabelle");
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            stats::RicostruisciTabelloneSuper(file, archivio, static_cast<std::int32_t>(archivio.size())));
    state.counters["draws"] = static_cast<double>(archivio.size());
}
BENCHMARK(BM_StoreSuperDaZero)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TabelloneSuper(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::CalcolaTabelloneSuper(archivio, static_cast<std::int32_t>(archivio.size()), 0));
}
BENCHMARK(BM_TabelloneSuper)->Unit(benchmark::kMicrosecond);

void BM_MassimiStoriciSuper(benchmark::State& state) {
    const auto file = stats::PercorsiTabelloneSuper(statsbench::CartellaDemo() / "Tabelle");
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    const auto fine = static_cast<std::int32_t>(archivio.size());
    stats::AggiornaTabelloneSuper(file, archivio, fine);
    std::string tabella;
    common::LeggiFileIntero(file.Tabella, tabella);
    const auto livello = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            stats::CercaMassimiStoriciSuper(tabella, archivio, 1, fine, livello, stats::OrdineTabellone::Rapporto));
}
BENCHMARK(BM_MassimiStoriciSuper)->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace
