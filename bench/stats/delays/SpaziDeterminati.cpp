// The determined spaces over the demo archive: the table at the last draw with five
// positions (300 draws) and with one (1500 draws), and the historical maxima from draw
// 4123 to the last draw with their list.
#include "StatsDemo.h"

#include "common/modSettaggi.h"
#include "stats/delays/SpaziDeterminati.h"

#include <benchmark/benchmark.h>

namespace {

void SpaziDeterminati(benchmark::State& state, int posizioni) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    std::array<bool, 6> scelte{};
    for (int p = 1; p <= posizioni; ++p) scelte[static_cast<std::size_t>(p)] = true;
    const std::int32_t fine = c.NumeroEstrazioni;
    for (auto _ : state) {
        auto r = stats::CalcolaSpaziDeterminati(c.Estrazioni.Tutti(), fine - stats::LunghezzaFinestraSpazi(posizioni),
                                                fine, scelte, false, common::FiltroCorrente());
        benchmark::DoNotOptimize(stats::MassimoRitardoSpazio(r.Tabella));
    }
}
BENCHMARK_CAPTURE(SpaziDeterminati, CinquePosizioni, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpaziDeterminati, UnaPosizione, 1)->Unit(benchmark::kMillisecond);

void SpaziDeterminatiMassimiStorici(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    const std::array<bool, 6> tutte{false, true, true, true, true, true};
    for (auto _ : state) {
        auto r = stats::CalcolaSpaziDeterminati(c.Estrazioni.Tutti(), stats::InizioMassimiStorici, c.NumeroEstrazioni,
                                                tutte, true, common::FiltroCorrente());
        benchmark::DoNotOptimize(stats::ElencoMassimiStorici(c.Estrazioni.Tutti(), r.Candidati));
    }
}
BENCHMARK(SpaziDeterminatiMassimiStorici)->Unit(benchmark::kMillisecond);

} // namespace
