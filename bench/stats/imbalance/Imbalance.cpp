// The imbalance windows' calculations and the delays by boxes over the whole demo archive.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/imbalance/Equilibrio.h"
#include "stats/imbalance/RitardiCaselle.h"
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
        p.Inizio = std::max(p.Inizio, c.PrimaEstrazioneRuota[static_cast<std::size_t>(w)] + 200);
    }
    for (int pos = 1; pos <= 5; ++pos) p.Posizioni[static_cast<std::size_t>(pos)] = true;
    p.Fine = c.NumeroEstrazioni;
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
