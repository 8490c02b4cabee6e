// The objective values, the position delays and the geometric figures over the whole
// demo archive; the figures at their worst, a quaterna that hardly ever breaks up
// followed to the end from every start draw.
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/geometry/RilieviGeometrici.h"
#include "stats/geometry/RitardiDiPosizione.h"
#include "stats/geometry/ValoriOggettivi.h"

#include <benchmark/benchmark.h>

namespace {

void ValoriOggettiviFineArchivio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriValoriOggettivi p;
    p.Fine = c.NumeroEstrazioni;
    p.Posizioni.fill(true);
    p.N = 360;
    for (auto _ : state) {
        const auto r = stats::CalcolaValoriOggettivi(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::TabellaValoriOggettivi(r, stats::ValoreMostrato::Indici));
    }
}
BENCHMARK(ValoriOggettiviFineArchivio)->Unit(benchmark::kMillisecond);

void CapolistaDieciRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRitardiDiPosizione p;
    p.Fine = c.NumeroEstrazioni;
    p.Posizioni.fill(true);
    for (auto _ : state) benchmark::DoNotOptimize(stats::CapolistaRuote(c.Estrazioni.Tutti(), p));
}
BENCHMARK(CapolistaDieciRuote)->Unit(benchmark::kMillisecond);

void ClassificaPosizioneTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRitardiDiPosizione p;
    p.Fine = c.NumeroEstrazioni;
    p.Posizioni.fill(true);
    for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    for (auto _ : state) benchmark::DoNotOptimize(stats::ClassificaPosizione(c.Estrazioni.Tutti(), p));
}
BENCHMARK(ClassificaPosizioneTutteLeRuote)->Unit(benchmark::kMillisecond);

// Four cells of one draw, sort Quaterne, Bari over the whole archive.
void RilieviQuaternaDaOgniInizio(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRilievi p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = c.NumeroEstrazioni;
    for (std::size_t q = 1; q <= 4; ++q) p.Caselle[1][q] = true;
    p.SorteMinima = 4;
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaRilievi(c.Estrazioni.Tutti(), p));
}
BENCHMARK(RilieviQuaternaDaOgniInizio)->Unit(benchmark::kMillisecond);

} // namespace
