// The distance formulas over the whole demo archive: the metric step across every draw
// with the chosen positions (target under 50 ms), the metric-distance report over the whole
// archive with colpi 1 to 9 (target under 300 ms), the triangle search on every draw, and
// the pairings of an ambata over 9,999 previous draws.
#include "StatsDemo.h"

#include "common/Context.h"
#include "cyclometry/distances/DistanzeMetriche.h"
#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/distances/DoppiaDistanza45.h"
#include "cyclometry/distances/ReportDistanzeScelte.h"
#include "cyclometry/distances/ReportDistanzeMetriche.h"
#include "cyclometry/shared/TavolaEstrazione.h"

#include <benchmark/benchmark.h>

namespace {

std::span<const common::RecordEstrazione> ArchivioDistanze() {
    statsbench::CartellaDemo();
    return common::ctx().Estrazioni.Tutti();
}

void PassoMetricoSuTuttoLArchivio(benchmark::State& state) {
    const auto archivio = ArchivioDistanze();
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const cyclometry::distances::OpzioniMetriche o{false, state.range(0) == 1};
    for (auto _ : state) {
        // Every draw searched, as a step from the last draw that found no figure would.
        std::size_t figure = 0;
        for (const auto& e : archivio) figure += cyclometry::distances::TrovaFigureMetriche(e, o).size();
        cyclometry::TavolaEstrazione tavola;
        tavola.Carica(1, archivio.front());
        benchmark::DoNotOptimize(figure);
        benchmark::DoNotOptimize(tavola);
    }
    state.counters["draws"] = static_cast<double>(ultima);
}
BENCHMARK(PassoMetricoSuTuttoLArchivio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ReportMetricoSuTuttoLArchivio(benchmark::State& state) {
    const auto archivio = ArchivioDistanze();
    cyclometry::distances::ParametriReportMetriche p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (auto _ : state) benchmark::DoNotOptimize(cyclometry::distances::CalcolaReportMetriche(archivio, p));
}
BENCHMARK(ReportMetricoSuTuttoLArchivio)->Unit(benchmark::kMillisecond);

void TriangoliSuTuttoLArchivio(benchmark::State& state) {
    const auto archivio = ArchivioDistanze();
    for (auto _ : state) {
        std::size_t t = 0;
        for (const auto& e : archivio) t += cyclometry::distances::TrovaTriangoli(e, {18, 27, 45}).size();
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(TriangoliSuTuttoLArchivio)->Unit(benchmark::kMillisecond);

void AbbinamentiDiNovemilaEstrazioni(benchmark::State& state) {
    const auto archivio = ArchivioDistanze();
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    const cyclometry::distances::UsciteRuote uscite(archivio);
    for (auto _ : state)
        benchmark::DoNotOptimize(cyclometry::distances::Abbinamenti(archivio, uscite, ultima - 9998, ultima, 1, 5, 3));
}
BENCHMARK(AbbinamentiDiNovemilaEstrazioni)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The chosen-distance report over the whole archive with the companions counted over
// 9,999 previous draws (target under 1 s), and with the free section (under 300 ms).
void ReportScelteSuTuttoLArchivio(benchmark::State& state) {
    const auto archivio = ArchivioDistanze();
    cyclometry::distances::ParametriReportScelte p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    p.Libera = state.range(0) == 1;
    p.Precedenti = 9999;
    for (auto _ : state) benchmark::DoNotOptimize(cyclometry::distances::CalcolaReportScelte(archivio, p));
}
BENCHMARK(ReportScelteSuTuttoLArchivio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The double-distance-45 report over the whole archive (target under 300 ms).
void ReportDD45SuTuttoLArchivio(benchmark::State& state) {
    const auto archivio = ArchivioDistanze();
    cyclometry::distances::ParametriReportDD45 p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (auto _ : state) benchmark::DoNotOptimize(cyclometry::distances::CalcolaReportDD45(archivio, p));
}
BENCHMARK(ReportDD45SuTuttoLArchivio)->Unit(benchmark::kMillisecond);

} // namespace
