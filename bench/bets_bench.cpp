// The largest number-system requests: 40 numbers developed in sestine, integral and
// reduced a garanzia di cinquina, the worst case for the builder's walk and list.
#include "bets/systems/Sistemi.h"
#include "bets/systems/TabulatoSistema.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <numeric>
#include <vector>

namespace {

// The process's peak resident memory so far.
double PiccoMB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

std::vector<int> Quaranta() {
    std::vector<int> v(40);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

void Sviluppo(benchmark::State& state) {
    auto numeri = Quaranta();
    const int g = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto r = bets::SviluppaSistema(numeri, 6, g, [](std::uint64_t, std::uint64_t) { return true; });
        benchmark::DoNotOptimize(r.Schede.size());
        state.counters["schede"] = static_cast<double>(r.QuantiRidotto);
        state.counters["MB"] = static_cast<double>(r.Schede.Byte()) / 1e6;
    }
    state.counters["picco_MB"] = PiccoMB();
}
BENCHMARK(Sviluppo)->Arg(0)->Arg(5)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

void TestoDiOgniScheda(benchmark::State& state) {
    auto numeri = Quaranta();
    auto r = bets::SviluppaSistema(numeri, 6, 5);
    for (auto _ : state) {
        std::size_t totale = 0;
        for (std::size_t i = 0; i < r.Schede.size(); ++i) totale += r.Schede.Testo(i).size();
        benchmark::DoNotOptimize(totale);
    }
}
BENCHMARK(TestoDiOgniScheda)->Unit(benchmark::kMillisecond);

// The text report of the longest list: 3,838,380 lines.
void RapportoIntegrale(benchmark::State& state) {
    auto numeri = Quaranta();
    auto r = bets::SviluppaSistema(numeri, 6, 0);
    const bets::DatiTabulato d{"Sestine", "Integrale", "", &r.Schede};
    for (auto _ : state) {
        auto testo = bets::TestoRapportoSistema(d);
        benchmark::DoNotOptimize(testo.size());
    }
    state.counters["picco_MB"] = PiccoMB();
}
BENCHMARK(RapportoIntegrale)->Unit(benchmark::kMillisecond);

} // namespace
