// The follow-up engine over the whole demo archive (about 10,800 Lotto draws). Targets: the
// indexes built in under 50 ms; the 90 numbers against the nine decine on the 11 wheels with
// N = 27, Differenza 27 and the ambi under 5 ms; the 90 numbers against the 15 sestine of one
// wheel under 5 ms; both SuperEnalotto book passes under 5 ms; 1,000 single-wheel tabulati at
// consecutive end draws under 1 s.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/followup/Seguito.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rational::seguito;
using common::TabellaEstrazioni;

const TabellaEstrazioni& Lotto() {
    statsbench::CartellaDemo();
    static const TabellaEstrazioni t = [] {
        const auto a = common::ctx().Estrazioni.Tutti();
        return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
    }();
    return t;
}

const std::vector<int> Undici{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

void IndiciSeguito(benchmark::State& state) {
    const TabellaEstrazioni& t = Lotto();
    for (auto _ : state) benchmark::DoNotOptimize(Indici(t, Undici, GruppiDi(Famiglia::Decine)));
}
BENCHMARK(IndiciSeguito)->Unit(benchmark::kMillisecond);

void DecineUndiciRuote(benchmark::State& state) {
    const TabellaEstrazioni& t = Lotto();
    const Indici ix(t, Undici, GruppiDi(Famiglia::Decine));
    Parametri p;
    p.Fine = t.Fine;
    p.OgniGruppo = true;
    p.Differenza = 27;
    p.Ambi = true;
    for (auto _ : state) benchmark::DoNotOptimize(ContaSeguiti(ix, p));
}
BENCHMARK(DecineUndiciRuote)->Unit(benchmark::kMillisecond);

void SestineUnaRuota(benchmark::State& state) {
    const TabellaEstrazioni& t = Lotto();
    const Indici ix(t, {1}, GruppiDi(Famiglia::SestineLumira));
    Parametri p;
    p.Fine = t.Fine;
    p.OgniGruppo = true;
    for (auto _ : state) benchmark::DoNotOptimize(ContaSeguiti(ix, p));
}
BENCHMARK(SestineUnaRuota)->Unit(benchmark::kMillisecond);

void LibroSuperEnalotto(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto a = common::ctx().SuperEnalotto.Tutti();
    const TabellaEstrazioni t =
        common::TabellaSuperEnalotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
    const Indici ix(t, {1}, GruppiDi(Famiglia::Decine));
    Parametri p;
    p.Fine = t.Fine;
    p.OgniGruppo = true;
    p.Ambi = true;
    p.ContaAmbi = QuotaAmbi::UsciteIncontrate;
    for (auto _ : state) benchmark::DoNotOptimize(ContaSeguiti(ix, p));
}
BENCHMARK(LibroSuperEnalotto)->Unit(benchmark::kMillisecond);

void MilleTabulati(benchmark::State& state) {
    const TabellaEstrazioni& t = Lotto();
    const Indici ix(t, {1}, GruppiDi(Famiglia::Decine));
    for (auto _ : state)
        for (std::int32_t fine = t.Fine - 999; fine <= t.Fine; ++fine) {
            Parametri p;
            p.Fine = fine;
            benchmark::DoNotOptimize(ContaSeguiti(ix, p));
        }
}
BENCHMARK(MilleTabulati)->Unit(benchmark::kMillisecond);

} // namespace
