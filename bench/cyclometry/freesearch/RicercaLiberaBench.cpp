// The free searches over the whole demo archive: a step of the one- to four-wheel windows across
// every draw (up to 330 sets of wheels a draw, target under 50 ms), the verification of 1,000 stored
// formulas on one draw (target under 20 ms) and the period report with colpi 1 to 36 (target
// under 500 ms on four wheels, 300 ms on one and three).
#include "StatsDemo.h"

#include "common/Context.h"
#include "cyclometry/freesearch/RicercaLibera.h"
#include "cyclometry/shared/TavolaEstrazione.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::span<const common::RecordEstrazione> Archivio() {
    statsbench::CartellaDemo();
    return common::ctx().Estrazioni.Tutti();
}

void PassoSuTuttoLArchivio(benchmark::State& state) {
    const auto archivio = Archivio();
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    // Four numbers no draw holds as asked (91 is never drawn): the step visits every draw.
    const std::vector<int> numeri{1, 2, 3, 91};
    cyclometry::OpzioniInsiemi o;
    o.Ruote = static_cast<int>(state.range(0));
    std::int64_t prove = 0;
    for (auto _ : state) {
        cyclometry::TavolaEstrazione tavola;
        const std::int32_t fine = cyclometry::Scorri(ultima, -1, ultima, [&](std::int32_t i) {
            ++prove;
            return !cyclometry::freesearch::CercaCombinazioni(archivio[static_cast<std::size_t>(i - 1)], numeri, o)
                        .empty();
        });
        tavola.Carica(fine, archivio[static_cast<std::size_t>(fine - 1)]);
        benchmark::DoNotOptimize(tavola);
    }
    state.counters["draws"] = static_cast<double>(ultima);
}
BENCHMARK(PassoSuTuttoLArchivio)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void VerificaMilleFormule(benchmark::State& state) {
    const auto archivio = Archivio();
    std::mt19937 rng(33105);
    std::uniform_int_distribution<int> numero(1, 90), quanti(2, 4);
    std::vector<cyclometry::FormulaRicerca> formule;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int> n(static_cast<std::size_t>(quanti(rng)));
        for (int& x : n) x = numero(rng);
        formule.push_back({cyclometry::CelleNumeri(n), cyclometry::CelleNumeri({numero(rng)}), ""});
    }
    cyclometry::OpzioniInsiemi o;
    o.Ruote = static_cast<int>(state.range(0));
    const auto& e = archivio.back();
    for (auto _ : state) {
        int trovate = 0;
        for (const auto& f : formule) trovate += cyclometry::freesearch::FormulaPresente(e, f, o) ? 1 : 0;
        benchmark::DoNotOptimize(trovate);
    }
}
BENCHMARK(VerificaMilleFormule)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void ReportPeriodoRuote(benchmark::State& state) {
    const auto archivio = Archivio();
    cyclometry::freesearch::ParametriReportLibero p;
    p.Ruote = static_cast<int>(state.range(0));
    p.Numeri = p.Ruote == 1   ? std::vector<int>{45}
               : p.Ruote == 3 ? std::vector<int>{10, 20, 30}
                              : std::vector<int>{10, 20, 30, 40};
    p.Giocare = {10, 11, 9, 20, 90, 45};
    p.Scelte.fill(true);
    p.Periodo.Periodo.Inizio = 1;
    p.Periodo.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    p.Periodo.ColpoDa = 1;
    p.Periodo.ColpoA = 36;
    std::int32_t casi = 0;
    for (auto _ : state) {
        const auto r = cyclometry::freesearch::ReportRicercaLibera(archivio, p);
        casi = r.Casi;
        benchmark::DoNotOptimize(r);
    }
    state.counters["cases"] = casi;
    state.counters["draws"] = static_cast<double>(archivio.size());
}
BENCHMARK(ReportPeriodoRuote)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
