// The extended precursor search's triple selection over every outing of the whole demo archive
// (target under 1 s).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/ambata/PrecursoriEstesi.h"

#include <benchmark/benchmark.h>

namespace {

void TerzineEstese(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    // Every wheel's outings of 1 in one table: as many outings as the archive can give.
    forecast::TabellaPresenze t;
    for (std::int32_t ruota = 1; ruota <= 11; ++ruota) {
        forecast::ParametriPassata p;
        p.Periodo.Inizio = 1;
        p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
        p.Estrazioni = 18;
        p.NumeroCercato = 1;
        p.UltimeSortite = 0;
        p.Ruota = ruota;
        const auto parte = forecast::PassataLotto(archivio, p);
        for (const auto& riga : parte->Uscite) {
            t.Uscite.push_back(riga);
            for (std::size_t x = 1; x <= 90; ++x)
                if (riga[x]) t.MassimoPresenze = std::max(t.MassimoPresenze, ++t.PresenzeNumero[x]);
        }
    }
    state.counters["uscite"] = t.NumeroSortite();
    for (auto _ : state) {
        std::optional<forecast::ListeInsiemi> liste;
        benchmark::DoNotOptimize(forecast::CalcolaInsiemiPrecursori(t, 1, 3, liste));
    }
}
BENCHMARK(TerzineEstese)->Unit(benchmark::kMillisecond);

} // namespace
