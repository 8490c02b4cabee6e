// The repetition search over the whole demo archive, back to the first draw without the step
// mode, counting the default rows and refreshing the chosen ranking at every found draw, as
// the window does (target under 200 ms): the numbers search with the ambi ranking and the
// ambi search with the numbers ranking.
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/repetitions/RicercaTrevanza.h"

#include <benchmark/benchmark.h>

namespace {

namespace tz = forecast::trevanza;

void RicercaTrevanzaCompleta(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    tz::ParametriTrevanza p;
    p.Tipo = static_cast<tz::TipoTrevanza>(state.range(0));
    p.Ruota = 1;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t i = 0; i < 5; ++i) p.Scelti[i] = archivio.back().Ruote[0][i];
    p.NonIsotopi = true;
    p.TipiAmbo = {true, true, true, true, false};
    p.Spostamenti = tz::SpostamentiPredefiniti();
    const std::string righe = "YNNNNNNNNNNNYYYYYYYYYYNNN"; // row M ticked as well
    for (std::size_t r = 0; r < 25; ++r) {
        p.Vedi[r] = p.Quale[r] = righe[r] == 'Y';
        p.Destinazione[r] = static_cast<int>(r);
    }
    const int scelta = p.Tipo == tz::TipoTrevanza::Numeri ? 1 : 0;
    std::int64_t trovate = 0;
    for (auto _ : state) {
        tz::RicercaTrevanza ricerca(archivio, p);
        while (ricerca.Prossima()) {
            ricerca.Conta();
            benchmark::DoNotOptimize(tz::Classifica(ricerca.Tabelle(), p.Tipo, scelta, false, 90));
            ++trovate;
        }
    }
    state.counters["trovate"] = benchmark::Counter(static_cast<double>(trovate), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RicercaTrevanzaCompleta)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
