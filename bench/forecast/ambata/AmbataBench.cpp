// The classic spy formations search over the whole demo archive, all wheels, following and
// preceding draws, every outcome type (target under 1 s); each frequency-type search over
// the whole archive and all wheels, counting included (target under 200 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "forecast/ambata/FormazioniSpia.h"
#include "forecast/ambata/FrequenzeAmbata.h"

#include <benchmark/benchmark.h>

namespace {

// Only the search itself is timed: the demo folder, the wheels' first draws and the parameters are
// prepared before the loop. InizializzaPrimaEstrazioneRuote runs after the folder call and before
// PrimaEstrazioneRuota is taken into p.
void FormazioniSpiaArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::InizializzaPrimaEstrazioneRuote();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::ParametriSpia p;
    // The archive's size doubles as the 1-based number of its last draw, so the period ends there;
    // its start keeps the default.
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    p.Esiti.fill(true);
    p.NomeSpia = "Decina Naturale";
    p.Successive = 4;
    p.Precedenti = 4;
    p.PrimaEstrazioneRuota = common::ctx().PrimaEstrazioneRuota;
    for (auto _ : state) benchmark::DoNotOptimize(forecast::CercaFormazioniSpia(archivio, p));
}
BENCHMARK(FormazioniSpiaArchivio)->Unit(benchmark::kMillisecond);

void FrequenzeTipologia(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    forecast::ParametriFrequenzeAmbata p;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    const int tipo = static_cast<int>(state.range(0));
    std::vector<forecast::GruppoFormazione> gruppi;
    const auto classici = common::GruppiClassici(0);
    // The groups are built for every argument, outside the timing, but only the formations branch
    // reads them.
    for (int g = 0; g <= 8; ++g)
        gruppi.push_back(
            {g, common::TestoGruppo(classici[static_cast<std::size_t>(g)]), classici[static_cast<std::size_t>(g)]});
    for (auto _ : state) {
        // Both branches count afresh on every pass, so the time covers counting, building the
        // candidates and picking the best 50. Moving the count above the loop would time the
        // ranking alone.
        if (tipo <= 6) {
            const auto t = forecast::ContaFrequenzeNumeri(archivio, p);
            benchmark::DoNotOptimize(forecast::MiglioriCandidati(forecast::CandidatiFrequenza(t, p.Ruote, tipo), 50));
        } else {
            const auto c = forecast::ContaFormazioni(archivio, p, gruppi, 2);
            benchmark::DoNotOptimize(forecast::MiglioriCandidati(forecast::CandidatiFormazione(gruppi, c, p.Ruote, "Decina Naturale"), 50));
        }
    }
}
// DenseRange includes both ends, giving eight runs: 0 to 6 reach the number frequencies as tipo, 7
// goes to the formations.
BENCHMARK(FrequenzeTipologia)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

} // namespace
