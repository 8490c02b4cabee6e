// The shock-absorber tables over the whole demo archive: the full rebuild of both table
// files (target under 1 s), the history scan over the whole table in each measure (target
// under 100 ms) and the display of the first table with its hit search (target under 20 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/methods/StoriciAmmortizzatori.h"
#include "forecast/methods/TabelleAmmortizzatori.h"
#include "forecast/methods/VistaAmmortizzatori.h"

#include <benchmark/benchmark.h>

namespace {

using namespace forecast::ammortizzatori;

void RicostruzioneTabelleAmmortizzatori(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    const auto archivio = c.Estrazioni.Tutti();
    for (auto _ : state)
        for (const bool nz : {false, true}) {
            const auto r = RicostruisciTabella(PercorsoTabella(c.PercorsoApp, nz), archivio,
                                               ParametriInsieme(nz, static_cast<std::int32_t>(archivio.size())));
            if (r.Esito != EsitoTabella::Pronta) state.SkipWithError("table not written");
            // Scales that came out with the wrong number of places, each told in a message box.
            state.counters[nz ? "avvisi11" : "avvisi10"] = static_cast<double>(r.Avvisi.size());
            state.counters[nz ? "record11" : "record10"] = r.Record;
        }
}
BENCHMARK(RicostruzioneTabelleAmmortizzatori)->Unit(benchmark::kMillisecond);

std::vector<RecordAmmortizzatori> TabellaDemo() {
    const auto& c = common::ctx();
    const auto archivio = c.Estrazioni.Tutti();
    const auto file = PercorsoTabella(c.PercorsoApp, false);
    RicostruisciTabella(file, archivio, ParametriInsieme(false, static_cast<std::int32_t>(archivio.size())));
    std::vector<RecordAmmortizzatori> t;
    LeggiTabella(file, t);
    return t;
}

void StoriciAmmortizzatori(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto tabella = TabellaDemo();
    ParametriStorici p;
    p.Da = 3966;
    p.A = static_cast<std::int32_t>(tabella.size());
    p.Misura = state.range(0) == 0 ? MisuraStorico::RpdMassimo : MisuraStorico::AttesaMassima;
    p.Posizione = 1;
    if (state.range(1) != 0) p.Condizioni = {{false, 1, 3}, {true, 2, 5}};
    for (auto _ : state) benchmark::DoNotOptimize(CercaStorici(tabella, archivio, p));
}
BENCHMARK(StoriciAmmortizzatori)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

void VistaAmmortizzatori(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto tabella = TabellaDemo();
    for (auto _ : state) benchmark::DoNotOptimize(VistaTabella(tabella, archivio, 3966, 10));
}
BENCHMARK(VistaAmmortizzatori)->Unit(benchmark::kMillisecond);

} // namespace
