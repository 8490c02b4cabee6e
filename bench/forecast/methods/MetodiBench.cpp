// The forecasting methods over the whole demo archive: the delay/frequency method for
// ambate and ambi with the last delay (target under 50 ms); the formations late for terno
// and for ambo from the first draw to the last on all wheels (target under 100 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/methods/FormazioniInRitardo.h"
#include "forecast/methods/MetodoRiFre.h"

#include <benchmark/benchmark.h>

namespace {

void RitardoFrequenza(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::rifre::ParametriRiFre p;
    p.Tipo = static_cast<forecast::rifre::TipoRiFre>(state.range(0));
    p.Fine = static_cast<std::int32_t>(archivio.size());
    p.Estrazioni = p.Tipo == forecast::rifre::TipoRiFre::Ambate ? 5400 : 6000;
    p.UltimoRitardo = true;
    for (auto _ : state) benchmark::DoNotOptimize(forecast::rifre::CalcolaRiFre(archivio, p));
}
BENCHMARK(RitardoFrequenza)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FormazioniInRitardo(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::formazioni::ParametriFormazioni p;
    p.Sorte = static_cast<forecast::formazioni::SorteFormazioni>(state.range(0));
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    p.QuanteRuote = 10;
    const forecast::formazioni::AmbiFamiglie f{{{12, 21}}, {{1, 89}}, {{1, 46}}};
    for (auto _ : state) benchmark::DoNotOptimize(forecast::formazioni::CalcolaFormazioni(archivio, p, f));
}
BENCHMARK(FormazioniInRitardo)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
