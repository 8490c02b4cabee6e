// The Top 20 summary over the largest lists a calculation leaves: twenty pooled lists of
// all 117,480 groups of three numbers, with the argument's number of groups tied at the
// top of every list (all of them would take every row: 2.3 million rows, some seconds,
// which no archive with a wheel chosen comes near).
#include "common/ArchivioLotto.h"
#include "stats/multilevel/Top20Livelli.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

stats::RisultatoMultilivello Passo(int pari) {
    stats::RisultatoMultilivello r;
    r.Combinazioni = {{0, 0, 0}};
    std::vector<stats::GruppoRitardo> lista;
    int i = 0;
    for (int a = 1; a <= 88; ++a)
        for (int b = a + 1; b <= 89; ++b)
            for (int c = b + 1; c <= 90; ++c, ++i) {
                stats::GruppoRitardo g;
                g.Numeri = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)};
                g.Ritardo = i < pari ? 500 : 400 - i / 1000;
                lista.push_back(g);
            }
    r.Liste.assign(10, lista);
    return r;
}

void RiepilogoTop20(benchmark::State& state) {
    common::CaricaNomiRuote();
    const auto passo = Passo(static_cast<int>(state.range(0)));
    std::vector<int> livelli;
    for (int l = 1; l <= 20; ++l) livelli.push_back(l);
    std::size_t righe = 0;
    for (auto _ : state) {
        const auto r = stats::CalcolaRiepilogoTop20(passo, passo, livelli, 3, stats::ModoRuoteMultilivello::Tutte);
        righe = r.Righe.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = static_cast<double>(righe);
}
BENCHMARK(RiepilogoTop20)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
