// The formation delay method over the whole demo archive: the delay table of the demo
// formations file's elaborations on Bari at the last draw (target under 20 ms), and the
// ambo delays of the nine classic kinds on the eleven wheels (target under 100 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/formationtables/AmbiQuarnel.h"
#include "forecast/formationtables/FileFormazioni.h"
#include "forecast/formationtables/RitardiQuarnel.h"

#include <benchmark/benchmark.h>

namespace {

void TabellaRitardiQuarnel(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto righe = forecast::quarnel::RigheFileFormazioni(demo::MakeFormazioniQuarnel());
    const auto titolo = forecast::quarnel::LeggiTitoliFormazioni(righe).Titoli.at(static_cast<std::size_t>(state.range(0)));
    const auto lista = forecast::quarnel::LeggiBloccoFormazioni(righe, titolo.Etichetta);
    forecast::quarnel::ParametriRitardiQuarnel p;
    p.Riferimento = static_cast<std::int32_t>(archivio.size());
    p.Ruota = 1;
    p.PrimaEstrazione = common::ctx().PrimaEstrazioneRuota[1];
    p.Punti = titolo.Punti;
    p.Automatico = true;
    for (auto _ : state) benchmark::DoNotOptimize(forecast::quarnel::CalcolaRitardiQuarnel(archivio, lista, p));
}
// 0: ambi and terzine for two hits; 2: cinquine and decine for three hits.
BENCHMARK(TabellaRitardiQuarnel)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void RitardiAmboQuarnel(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::quarnel::ParametriAmbiQuarnel p{1, static_cast<std::int32_t>(archivio.size()), {}};
    p.Tipi.fill(true);
    for (auto _ : state) benchmark::DoNotOptimize(forecast::quarnel::CalcolaAmbiQuarnel(archivio, p));
}
BENCHMARK(RitardiAmboQuarnel)->Unit(benchmark::kMillisecond);

} // namespace
