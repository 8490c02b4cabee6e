// The SuperEnalotto pairing search over the whole demo SuperEnalotto archive: the ten
// reference draws against every earlier draw (about 2e6 comparisons of 36 pairs), with its
// lists; target under 10 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/pairingsearch/ListeAbbinamenti.h"
#include "forecast/pairingsearch/RicercaAbbinamenti.h"

#include <benchmark/benchmark.h>

namespace {

namespace fp = forecast::pairingsearch;

void MorvelaSuperArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    fp::ParametriAbbinamentiSuper p;
    p.Analizzate.fill(true);
    p.Inizio = 1;
    p.Riferimento = static_cast<std::int32_t>(archivio.size());
    for (auto _ : state) {
        const auto r = fp::CercaAbbinamenti(archivio, p);
        fp::VistaAbbinamenti v;
        v.Ampiezza = 10;
        v.Scelte = {true, true, true, true, true, true};
        benchmark::DoNotOptimize(fp::MostraAbbinamenti(archivio, r, v));
    }
    state.counters["draws"] = static_cast<double>(archivio.size());
}
BENCHMARK(MorvelaSuperArchivio)->Unit(benchmark::kMillisecond);

} // namespace
