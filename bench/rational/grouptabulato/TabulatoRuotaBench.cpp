// The single-wheel group tabulato over the whole demo archive. Targets: the tabulato of one wheel
// (N = 27) and each sfaldamenti search and the same-seat check under 5 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/grouptabulato/Sfaldamenti.h"
#include "rational/grouptabulato/SfaldamentiRuota.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <benchmark/benchmark.h>

// Named apart: the benchmarks build as one unit.
namespace banco_tabulato_ruota {

using rational::seguito::Famiglia;
namespace tg = rational::tabulatogruppi;

const rational::tabulatogruppi::SorgenteTabulato& SorgenteDemo() {
    statsbench::CartellaDemo();
    static const rational::tabulatogruppi::SorgenteTabulato s([] {
        const auto a = common::ctx().Estrazioni.Tutti();
        return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
    }());
    return s;
}

void TabulatoUnaRuota(benchmark::State& state) {
    const auto& s = SorgenteDemo();
    const rational::tabulatogruppi::ParametriTabulato p{{1}, Famiglia::Decine, s.Ultima(), 27, 0, false};
    for (auto _ : state) benchmark::DoNotOptimize(rational::tabulatogruppi::CalcolaTabulato(s, p));
}
BENCHMARK(TabulatoUnaRuota)->Unit(benchmark::kMillisecond);

// "Sfaldamento di ogni n.": the ten histories of decina 1 on Bari.
void SfaldamentoDiOgniNumero(benchmark::State& state) {
    const auto& s = SorgenteDemo();
    for (auto _ : state)
        for (int n = 1; n <= 10; ++n)
            benchmark::DoNotOptimize(tg::SfaldamentoDelNumero(s.Tabella(), {1}, Famiglia::Decine, n, s.Ultima(), 27));
}
BENCHMARK(SfaldamentoDiOgniNumero)->Unit(benchmark::kMillisecond);

void RicercaSfaldati(benchmark::State& state) {
    const auto& s = SorgenteDemo();
    for (auto _ : state)
        benchmark::DoNotOptimize(rational::grouptabulato::SfaldatiDellaRuota(s.Tabella(), 1, Famiglia::Cadenze, 0, s.Ultima(), 3, 27));
}
BENCHMARK(RicercaSfaldati)->Unit(benchmark::kMillisecond);

void StessaSede(benchmark::State& state) {
    const auto& s = SorgenteDemo();
    tg::ParametriSede p;
    p.RuotaSpia = 8; // Roma: four wheels
    p.Ruote = {2, 3, 8, 11};
    p.Fine = s.Ultima();
    p.Spia = 21;
    p.Controllati = {22, 23, 25, 27, 29, 30};
    for (auto _ : state) benchmark::DoNotOptimize(tg::SfaldamentiInSede(s.Tabella(), p));
}
BENCHMARK(StessaSede)->Unit(benchmark::kMillisecond);

} // namespace banco_tabulato_ruota
