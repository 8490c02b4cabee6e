// The pairing searches over the whole demo archive: the three-shared-numbers search with its
// lists on one wheel with ten reference draws (0), on all eleven wheels with the window's four
// (1) and with all ten (2), target under 100 ms; the capogioco search of each kind over the whole archive, target
// under 20 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"
#include "forecast/pairingsearch/RicercaCapogioco.h"

#include <benchmark/benchmark.h>

namespace {

namespace fp = forecast::pairingsearch;

void MorvelaArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    fp::ParametriAbbinamenti p;
    const bool tutte = state.range(0) >= 1;
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = tutte || w == 1;
    fp::Scostamenti caselle;
    caselle.fill(true);
    p.Analizzate = fp::ScostamentiAnalizzati(state.range(0) == 1 ? 11 : 1, caselle);
    p.Inizio = 1;
    p.Riferimento = static_cast<std::int32_t>(archivio.size());
    for (auto _ : state) {
        auto r = fp::CercaAbbinamenti(archivio, p);
        fp::VistaAbbinamenti v;
        v.Scelte = {true, true, true, true, true, true};
        benchmark::DoNotOptimize(fp::MostraAbbinamenti(archivio, r, v));
    }
    state.counters["draws"] = static_cast<double>(archivio.size());
}
BENCHMARK(MorvelaArchivio)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void CapogiocoAbbinamentiArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    fp::ParametriCapogioco p;
    p.Ruota = 1;
    const auto& ultima = archivio.back();
    for (std::size_t pos = 1; pos <= 5; ++pos) {
        p.Posizioni[pos] = true;
        p.Numeri[pos] = ultima.Ruote[0][pos - 1];
    }
    p.Tipo = static_cast<fp::TipoCapogioco>(state.range(0));
    p.Prima = 9;
    p.Dopo = 9;
    p.Periodo = {1, static_cast<std::int32_t>(archivio.size())};
    for (auto _ : state) benchmark::DoNotOptimize(fp::CercaCapogioco(archivio, p));
    state.counters["draws"] = static_cast<double>(archivio.size());
}
BENCHMARK(CapogiocoAbbinamentiArchivio)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
