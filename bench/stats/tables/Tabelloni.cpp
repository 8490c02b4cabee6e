// The analytic tables over the full demo archive: one table record, a wheel's store built
// from nothing, the 10eLotto store, and the single-wheel window's table.
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneAnalitico.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RecordTabellone(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    stats::RecordTabellone r;
    stats::RecordLivelli l;
    for (auto _ : state) {
        stats::CalcolaRecordTabellone(archivio, static_cast<std::int32_t>(archivio.size()), 1, r, l);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RecordTabellone)->Unit(benchmark::kMicrosecond);

void BM_StoreRuotaDaZero(benchmark::State& state) {
    const auto cartella = statsbench::CartellaDemo() / "Tabelle";
    const auto archivio = common::ctx().Estrazioni.Tutti();
    stats::FileTabellone file;
    stats::PercorsiTabellone(cartella, 1, "", file);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::RicostruisciTabellone(file, archivio, 1, static_cast<std::int32_t>(archivio.size())));
}
BENCHMARK(BM_StoreRuotaDaZero)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Store10eLottoDaZero(benchmark::State& state) {
    const auto file = stats::PercorsoTabellone10eLotto(statsbench::CartellaDemo() / "Tabelle");
    const auto archivio = common::ctx().Estrazioni.Tutti();
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::RicostruisciTabellone10eLotto(file, archivio, static_cast<std::int32_t>(archivio.size())));
}
BENCHMARK(BM_Store10eLottoDaZero)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TabelloneAnalitico(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::CalcolaTabelloneAnalitico(archivio, static_cast<std::int32_t>(archivio.size()), 1, 0));
}
BENCHMARK(BM_TabelloneAnalitico)->Unit(benchmark::kMicrosecond);

} // namespace
