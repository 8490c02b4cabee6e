// The classic spy formations search over the whole demo archive, all wheels, following and
// preceding draws, every outcome type (target under 1 s).
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "forecast/ambata/FormazioniSpia.h"

#include <benchmark/benchmark.h>

namespace {

void FormazioniSpiaArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::InizializzaPrimaEstrazioneRuote();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::ParametriSpia p;
    p.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    p.Esiti.fill(true);
    p.NomeSpia = "Decina Naturale";
    p.Successive = 4;
    p.Precedenti = 4;
    p.PrimaEstrazioneRuota = common::ctx().PrimaEstrazioneRuota;
    for (auto _ : state) benchmark::DoNotOptimize(forecast::CercaFormazioniSpia(archivio, p));
}
BENCHMARK(FormazioniSpiaArchivio)->Unit(benchmark::kMillisecond);

} // namespace
