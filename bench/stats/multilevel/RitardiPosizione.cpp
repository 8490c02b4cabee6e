// The delays by draw position up to the last draw of the demo archive, with the six
// ranked orders: on all eleven wheels, and on Bari alone, where the walk reads furthest
// back before every number was out in every position.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/multilevel/RitardiPosizione.h"

#include <benchmark/benchmark.h>

namespace {

// The walk and the six rankings over the wheels given.
void Misura(benchmark::State& state, const std::array<bool, 12>& ruote) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    std::int32_t lette = 0;
    for (auto _ : state) {
        auto r = stats::CalcolaRitardiPosizione(c.Estrazioni.Tutti(), c.NumeroEstrazioni, ruote, common::FiltroCorrente());
        for (int p = 0; p <= 5; ++p) benchmark::DoNotOptimize(stats::OrdinaPerRitardoPosizione(r, p));
        lette = r.Lette;
    }
    state.counters["lette"] = lette;
}

void RitardiPosizioneTutteLeRuote(benchmark::State& state) {
    std::array<bool, 12> ruote{};
    ruote.fill(true);
    ruote[0] = false;
    Misura(state, ruote);
}
BENCHMARK(RitardiPosizioneTutteLeRuote)->Unit(benchmark::kMillisecond);

void RitardiPosizioneBari(benchmark::State& state) {
    std::array<bool, 12> ruote{};
    ruote[1] = true;
    Misura(state, ruote);
}
BENCHMARK(RitardiPosizioneBari)->Unit(benchmark::kMillisecond);

} // namespace
