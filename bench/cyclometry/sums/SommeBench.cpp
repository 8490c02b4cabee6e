// The sum methods over the whole demo archive: each method's period report with colpi 1 to 36
// (target under 200 ms: draws x colpi record reads, nothing cached) and a board step, the
// method and its last outing on the new draw (target under 5 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/shared/TavolaEstrazione.h"
#include "cyclometry/sums/MetodiSommativi.h"
#include "cyclometry/sums/ReportSommativo.h"

#include <benchmark/benchmark.h>

namespace {

std::span<const common::RecordEstrazione> ArchivioSomme() {
    statsbench::CartellaDemo();
    return common::ctx().Estrazioni.Tutti();
}

// One report of each method with colpi 1 to 36 over every draw: the first of Bari with the
// third of Napoli, or the wheels Bari and Napoli (Bari alone for the one-wheel method).
void ReportSomme(benchmark::State& state) {
    const auto archivio = ArchivioSomme();
    cyclometry::somme::ParametriSommativo p;
    p.Metodo = static_cast<cyclometry::somme::MetodoReport>(state.range(0));
    p.Estratto1 = 1;
    p.Estratto2 = 28;
    p.OffsetInterne = {1, 2, 3, 4, -1, -2, -3, -4};
    p.Ruota1 = 1;
    p.Ruota2 = 6;
    p.Periodo.Periodo.Inizio = 1;
    p.Periodo.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    p.Periodo.ColpoDa = 1;
    p.Periodo.ColpoA = 36;
    std::int32_t casi = 0;
    for (auto _ : state) {
        const auto r = cyclometry::somme::ReportSommativo(archivio, p);
        casi = r.Casi;
        benchmark::DoNotOptimize(r);
    }
    state.counters["cases"] = casi;
    state.counters["draws"] = static_cast<double>(archivio.size());
}
// 0 Metodo sommativo, 1 Somme interne, 2 two wheels, 3 one wheel in two draws.
BENCHMARK(ReportSomme)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void PassoTavola(benchmark::State& state) {
    const auto archivio = ArchivioSomme();
    const auto ultima = static_cast<std::int32_t>(archivio.size());
    std::int32_t indice = ultima;
    cyclometry::TavolaEstrazione tavola;
    for (auto _ : state) {
        indice = indice > 11 ? indice - 1 : ultima;
        const auto segni = tavola.Segni;
        tavola.Carica(indice, archivio[static_cast<std::size_t>(indice - 1)]);
        tavola.Segni = segni;
        const auto caselle = cyclometry::somme::MetodoSommativo(tavola.Numeri[1], tavola.Numeri[28], {1, -1, 10, -10});
        const std::array<int, 2> ruote{1, 6};
        const int ambata = std::stoi(caselle[0]);
        benchmark::DoNotOptimize(cyclometry::UltimaUscita(archivio, indice, ruote, ambata));
        benchmark::DoNotOptimize(caselle);
    }
}
BENCHMARK(PassoTavola)->Unit(benchmark::kMicrosecond);

} // namespace
