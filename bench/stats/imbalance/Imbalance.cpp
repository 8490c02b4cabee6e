// The imbalance windows' calculations and the delays by boxes over the whole demo archive.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/Equilibrio.h"
#include "stats/imbalance/RitardiCaselle.h"
#include "stats/imbalance/RitardiConsecutivi.h"
#include "stats/imbalance/Scompensati.h"
#include "stats/imbalance/ScompensatiRaz.h"

#include <benchmark/benchmark.h>

namespace {

// Bari to Venezia, all positions, from the first draw that leaves every wheel 200 draws
// before it to the last: the ranking is made again after every draw.
void RitardiCaselleArchivioIntero(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriCaselle p;
    for (int w = 1; w <= 10; ++w) {
        p.Ruote[static_cast<std::size_t>(w)] = true;
        p.Periodo.Inizio = std::max(p.Periodo.Inizio, c.PrimaEstrazioneRuota[static_cast<std::size_t>(w)] + 200);
    }
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    p.Periodo.Fine = c.NumeroEstrazioni;
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaRitardiCaselle(c.Estrazioni.Tutti(), p));
}
BENCHMARK(RitardiCaselleArchivioIntero)->Unit(benchmark::kMillisecond);

// The window's defaults: 20 cycles of 18 draws, the numbers and then each grouping.
void ScompensatiPerCicli(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    for (auto _ : state)
        for (int f = 0; f <= 4; ++f) {
            stats::ParametriScompensati p;
            p.Fine = c.NumeroEstrazioni;
            p.Cicli = 20;
            p.EstrazioniPerCiclo = f == 0 ? 18 : 9;
            p.Ruota = 1;
            p.Formazione = static_cast<stats::FormazioneScompenso>(f);
            benchmark::DoNotOptimize(stats::CalcolaScompensati(c.Estrazioni.Tutti(), p));
        }
}
BENCHMARK(ScompensatiPerCicli)->Unit(benchmark::kMillisecond);

// 36 outings on all eleven wheels, and on one wheel, where each number's scan reads further back.
void ScompensatiUltimeUscite(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    std::array<bool, 12> ruote{};
    for (int w = 1; w <= (state.range(0) == 1 ? 1 : 11); ++w) ruote[static_cast<std::size_t>(w)] = true;
    const common::Filtro filtro = common::FiltroCorrente();
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::CalcolaScompensatiRaz(c.Estrazioni.Tutti(), c.NumeroEstrazioni, 36, ruote, filtro));
}
BENCHMARK(ScompensatiUltimeUscite)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Triples of 30 numbers on all eleven wheels: 330 members, 20 cycles of 9 draws.
void EquilibrioTerzine(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriEquilibrio p;
    p.Fine = c.NumeroEstrazioni;
    p.Cicli = 20;
    p.EstrazioniPerCiclo = 9;
    for (int n = 1; n <= 30; ++n) p.Numeri[static_cast<std::size_t>(n)] = true;
    for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    p.MinCicli = 3;
    p.MaxRisultati = 100;
    p.Terzine = true;
    for (auto _ : state) {
        const auto s = stats::ContaSortiteCicli(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::CercaEquilibrio(s, p, [](int, int) { return 0; }));
    }
}
BENCHMARK(EquilibrioTerzine)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The equilibrium's historical maxima: triples of 30 numbers, cycles of 18 draws from the
// first draw every chosen wheel has (Nazionale's with all eleven, 1947 without it) to the
// last. The literal walk tests every ordered triple twice over all K cycles.
void EquilibrioStoricoTerzine(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriEquilibrio p;
    const auto ruote = static_cast<int>(state.range(0));
    std::int32_t inizio = 1;
    for (int w = 1; w <= ruote; ++w) {
        p.Ruote[static_cast<std::size_t>(w)] = true;
        inizio = std::max(inizio, c.PrimaEstrazioneRuota[static_cast<std::size_t>(w)]);
    }
    for (int n = 1; n <= 30; ++n) p.Numeri[static_cast<std::size_t>(n)] = true;
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    p.Fine = c.NumeroEstrazioni;
    p.EstrazioniPerCiclo = 18;
    p.Cicli = (p.Fine - inizio) / p.EstrazioniPerCiclo;
    p.MinCicli = 3;
    p.MaxRisultati = 30;
    p.Terzine = true;
    for (auto _ : state) {
        const auto s = stats::ContaSortiteCicli(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::CercaMassimiEquilibrio(s, p));
    }
    state.counters["cicli"] = p.Cicli;
}
BENCHMARK(EquilibrioStoricoTerzine)->Arg(11)->Arg(10)->Unit(benchmark::kMillisecond);

// The consecutive delays of 10 delays on all eleven wheels: the 2000 draws before the last
// one, and the historical maxima over the whole archive; singles of all 90 numbers, pairs
// of 30, triples of 20 (12540 groups).
void RitardiConsecutiviRicerche(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRitardiConsecutivi p;
    p.Quanti = static_cast<int>(state.range(0));
    const int numeri = p.Quanti == 1 ? 90 : p.Quanti == 2 ? 30 : 20;
    for (int n = 1; n <= numeri; ++n) p.Numeri[static_cast<std::size_t>(n)] = true;
    for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    p.Periodo.Fine = c.NumeroEstrazioni;
    const bool storico = state.range(1) == 1;
    p.Periodo.Inizio = storico ? 1 : p.Periodo.Fine - 1999;
    p.Consecutivi = 10;
    p.MaxRisultati = 30;
    for (auto _ : state)
        benchmark::DoNotOptimize(storico ? stats::MassimiRitardiConsecutivi(c.Estrazioni.Tutti(), p)
                                         : stats::CalcolaRitardiConsecutivi(c.Estrazioni.Tutti(), p));
}
BENCHMARK(RitardiConsecutiviRicerche)->ArgsProduct({{1, 2, 3}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
