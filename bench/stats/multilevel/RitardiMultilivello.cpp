// The multilevel consecutive delays over the full demo archive from the draw of 1947:
// three-number groups on every triple of the ten classic wheels and pooled on all eleven,
// levels 1 to 20 in one call, as the Top 20 summary asks for them.
#include "StatsDemo.h"

#include "stats/multilevel/RitardiMultilivello.h"

#include <benchmark/benchmark.h>

namespace {

stats::ParametriMultilivello ParametriBench(stats::ModoRuoteMultilivello modo, int quanti, int ultimaRuota) {
    statsbench::CartellaDemo();
    stats::ParametriMultilivello p;
    p.Periodo.Fine = common::ctx().NumeroEstrazioni;
    p.Modo = modo;
    p.Quanti = quanti;
    for (int w = 1; w <= ultimaRuota; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    for (int q = 1; q <= 5; ++q) p.Posizioni[static_cast<std::size_t>(q)] = true;
    for (int l = 1; l <= 20; ++l) p.Livelli.push_back(l);
    return p;
}

void Misura(benchmark::State& state, const stats::ParametriMultilivello& p) {
    const auto& c = common::ctx();
    std::size_t righe = 0;
    for (auto _ : state) {
        const auto r = stats::CalcolaRitardiMultilivello(c.Estrazioni.Tutti(), p);
        if (r.Esito != stats::EsitoMultilivello::Completo) state.SkipWithError("not complete");
        righe = 0;
        for (const auto& l : r.Liste) righe += l.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["rows"] = static_cast<double>(righe);
}

void RitardiMultilivelloTerneTreRuote(benchmark::State& state) {
    Misura(state, ParametriBench(stats::ModoRuoteMultilivello::Tre, static_cast<int>(state.range(0)), 10));
}
BENCHMARK(RitardiMultilivelloTerneTreRuote)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void RitardiMultilivelloTerneTutteLeRuote(benchmark::State& state) {
    Misura(state, ParametriBench(stats::ModoRuoteMultilivello::Tutte, static_cast<int>(state.range(0)), 11));
}
BENCHMARK(RitardiMultilivelloTerneTutteLeRuote)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void RitardiMultilivelloUnaRuota(benchmark::State& state) {
    Misura(state, ParametriBench(stats::ModoRuoteMultilivello::Una, 3, 11));
}
BENCHMARK(RitardiMultilivelloUnaRuota)->Unit(benchmark::kMillisecond);

} // namespace
