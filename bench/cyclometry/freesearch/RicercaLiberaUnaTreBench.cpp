// The single-wheel and three-wheel free-search reports over the whole demo archive with colpi
// 1 to 36 (target under 300 ms; on three wheels 165 triples a draw). Their step is timed
// beside the two- and four-wheel ones.
#include "StatsDemo.h"

#include "common/Context.h"
#include "cyclometry/freesearch/RicercaLibera.h"

#include <benchmark/benchmark.h>

namespace {

std::span<const common::RecordEstrazione> ArchivioUnaTre() {
    statsbench::CartellaDemo();
    return common::ctx().Estrazioni.Tutti();
}

void ReportUnaTreRuote(benchmark::State& state) {
    const auto archivio = ArchivioUnaTre();
    cyclometry::freesearch::ParametriReportLibero p;
    p.Ruote = static_cast<int>(state.range(0));
    p.Numeri = p.Ruote == 1 ? std::vector<int>{45} : std::vector<int>{10, 20, 30};
    p.Giocare = {10, 11, 9, 20, 90, 45};
    p.Scelte.fill(true);
    p.Periodo = {1, static_cast<std::int32_t>(archivio.size()), 1, 36};
    std::int32_t casi = 0;
    for (auto _ : state) {
        const auto r = cyclometry::freesearch::ReportRicercaLibera(archivio, p);
        casi = r.Casi;
        benchmark::DoNotOptimize(r);
    }
    state.counters["cases"] = casi;
    state.counters["draws"] = static_cast<double>(archivio.size());
}
BENCHMARK(ReportUnaTreRuote)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
