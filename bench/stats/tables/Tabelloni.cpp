// The analytic tables over the full demo archive: one table record, a wheel's store built
// from nothing, the 10eLotto store, the single-wheel window's table, and the eleven-wheel
// tables: their rows at a draw and the window's display refresh (target: under 50 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "stats/tables/StoreTabellone.h"
#include "stats/tables/TabelloneAnalitico.h"
#include "stats/tables/TabelloniUndici.h"
#include "stats/tables/frmTabelloniAnalitici.h"
#include "stats/Windows.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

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

void BM_TabelloniUndiciCarica(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    for (auto _ : state) {
        auto t = stats::undici::CaricaTabelloni(archivio, static_cast<std::int32_t>(archivio.size()));
        stats::undici::SegniFigura segni(t.Numeri.size());
        for (int k = 5; k <= 8; ++k) stats::undici::EvidenziaFigura(t, k, segni);
        benchmark::DoNotOptimize(segni);
    }
}
BENCHMARK(BM_TabelloniUndiciCarica)->Unit(benchmark::kMicrosecond);

// The window on the headless platform: one row up or down rewrites the 1980 cells and the
// 72 delay labels, with every figure kind and saturation on; a draw step rebuilds the tables.
void BM_TabelloniUndiciFinestra(benchmark::State& state) {
    statsbench::CartellaDemo();
    static ui::HeadlessPlatform platform;
    ui::app().SetPlatform(&platform);
    stats::RegisterStatsWindows();
    auto& f = ui::form<stats::frmTabelloniAnalitici>();
    for (int k : {0, 5, 6, 7, 8}) f.chkFigura[k].SetValue(1);
    const bool passo = state.range(0) == 1;
    bool su = true;
    for (auto _ : state) {
        if (passo) {
            auto& bottone = su ? f.cmdPrecedente : f.cmdSuccessiva;
            bottone.Raise(bottone.Click);
        } else if (su)
            f.ScrollUp();
        else
            f.ScrollDown();
        su = !su;
    }
    f.Unload();
    ui::app().Reset();
}
BENCHMARK(BM_TabelloniUndiciFinestra)->Arg(0)->Arg(1)->ArgName("passo")->Unit(benchmark::kMillisecond);

} // namespace
