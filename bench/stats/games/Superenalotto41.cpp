// The SuperEnalotto statistics of the twins extended with the game, over the whole demo
// SuperEnalotto archive: the multilevel delays at five levels (target under 20 ms), the
// classic formations of each kind at sorte Due (target under 20 ms), the repeated numbers,
// pairs and triples (target under 50 ms) and the number search of twelve numbers (target
// under 10 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/Periodo.h"
#include "stats/formations/FormazioniClassiche.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/RitardiLivelloGioco.h"
#include "stats/pairings/RicercaNumeri10eLotto.h"
#include "stats/terni/NumeriRipetuti.h"

#include <benchmark/benchmark.h>

namespace {

stats::ArchivioGioco Super() {
    statsbench::CartellaDemo();
    common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
    return stats::ArchivioCorrente(stats::Gioco::SuperEnalotto);
}

void RitMultiSuper(benchmark::State& state) {
    const auto a = Super();
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaRitardiLivelliGioco(a, a.Conta(), {1, 2, 5, 10, 30}));
    state.counters["draws"] = a.Conta();
}
BENCHMARK(RitMultiSuper)->Unit(benchmark::kMillisecond);

void FormazioniClassicheSuper(benchmark::State& state) {
    const auto a = Super();
    const auto tipo = static_cast<stats::TipoFormazioneClassica>(state.range(0));
    for (auto _ : state)
        for (const std::string& g : stats::GruppiFormazione(tipo))
            if (!g.empty())
                benchmark::DoNotOptimize(
                    stats::StatisticaFormazione(a, common::EstrazioneInizio1947, a.Conta(), stats::NumeriDelGruppo(g), 2));
}
BENCHMARK(FormazioniClassicheSuper)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

void RipetutiSuper(benchmark::State& state) {
    const auto a = Super();
    const auto sorte = static_cast<stats::SorteRipetuti>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::CalcolaRipetuti(a, common::Periodo{common::EstrazioneInizio1947, a.Conta()}, sorte));
}
// Numeri, Coppie, Terzine.
BENCHMARK(RipetutiSuper)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void RicercaNumeriSuper(benchmark::State& state) {
    const auto a = Super();
    std::vector<int> scelti;
    for (int n = 3; n <= 90 && scelti.size() < 12; n += 7) scelti.push_back(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::CercaNumeriSuper(a, common::EstrazioneInizio1947, a.Conta(), scelti, 2));
}
BENCHMARK(RicercaNumeriSuper)->Unit(benchmark::kMillisecond);

} // namespace
