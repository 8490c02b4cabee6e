// The number search and the historical terzine searches over the full demo archive: a
// number search together and wheel by wheel, and the terzine over every group of the
// eleven wheels.
#include "StatsDemo.h"
#include "searches/MisuraRicercaNumeri.h"

#include "stats/searches/AmbiLunghetta.h"
#include "stats/searches/RicercaAvanzata.h"
#include "stats/searches/RicercaNumeri.h"
#include "stats/searches/TerzineAmbo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

void RicercaNumeriTutte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRicercaNumeri p;
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Numeri = {5, 12, 33, 47, 90};
    p.Ruote.fill(true);
    p.Posizioni.fill(true);
    p.Sorte = 1;
    statsbench::MisuraRicercaNumeri(state, p, state.range(0) != 0);
}
BENCHMARK(RicercaNumeriTutte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg: the analysis; second Arg: wheels searched together over all eleven wheels; third
// Arg: the last draws searched (0: all), few draws tying most triples in the list.
// literal_triple_steps: the steps of the walk that ages all 117,480 triples on each of a
// group's wheels at each of its counted draws.
void TerzineTutte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriTerzineAmbo p;
    p.Periodo.Fine = c.NumeroEstrazioni;
    if (state.range(2) > 0) p.Periodo.Inizio = std::max<std::int32_t>(1, c.NumeroEstrazioni - static_cast<std::int32_t>(state.range(2)) + 1);
    p.Ruote.fill(true);
    p.Analisi = static_cast<stats::AnalisiTerzine>(state.range(0));
    p.Contemporanee = static_cast<int>(state.range(1));
    stats::RisultatoTerzineAmbo r;
    for (auto _ : state) {
        r = stats::CercaTerzine(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(r);
    }
    double passi = 0, righe = 0;
    for (const auto& g : r.Gruppi) {
        passi += 117480.0 * g.Conteggiate * static_cast<double>(g.Ruote.size());
        righe += static_cast<double>(g.Quante());
    }
    state.counters["groups"] = static_cast<double>(r.Gruppi.size());
    state.counters["rows"] = righe;
    state.counters["literal_triple_steps"] = passi;
}
BENCHMARK(TerzineTutte)
    ->Args({0, 1, 0})
    ->Args({0, 3, 0})
    ->Args({0, 1, 30})
    ->Args({1, 1, 0})
    ->Args({1, 2, 30})
    ->Args({1, 3, 0})
    ->Args({3, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The lunghetta's ambo table over the whole archive, all months, the ten wheels.
void AmbiLunghettaTutte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriAmbiLunghetta p;
    p.Periodo.Fine = c.NumeroEstrazioni;
    for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    p.Mesi.fill(true);
    auto r = std::make_unique<stats::RitardiAmbiLunghetta>();
    for (auto _ : state) {
        stats::CalcolaRitardiAmbi(c.Estrazioni.Tutti(), p, *r);
        benchmark::DoNotOptimize(r->Contate);
    }
}
BENCHMARK(AmbiLunghettaTutte)->Unit(benchmark::kMillisecond);

// Five numbers on every wheel and position within five draws, at least three of them.
void RicercaAvanzataTutte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRicercaAvanzata p;
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Passi = 4;
    p.Minimo = 3;
    for (int n : {5, 12, 33, 47, 90}) {
        stats::CriterioNumero v;
        v.Numero = n;
        v.Posizione.fill(true);
        v.Ruota.fill(true);
        p.Criteri.push_back(v);
    }
    for (auto _ : state) benchmark::DoNotOptimize(stats::CercaAvanzata(c.Estrazioni.Tutti(), p));
}
BENCHMARK(RicercaAvanzataTutte)->Unit(benchmark::kMillisecond);

} // namespace
