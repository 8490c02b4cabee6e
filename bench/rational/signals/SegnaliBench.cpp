// The cinquina statistics and the signal verification over the whole demo archive, at its last
// draw on Bari. Targets: each cinquina statistic (with its grid) and the verification under 10 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/followup/StatoArchivio.h"
#include "rational/signals/StatisticaCinquina.h"
#include "rational/signals/VerificaSegnalazioni.h"

#include <benchmark/benchmark.h>

namespace segnali_bench {

using namespace rational::segnali;

const rational::seguito::StatoArchivio& Demo() {
    statsbench::CartellaDemo();
    static const rational::seguito::StatoArchivio s(common::ctx().Estrazioni.Tutti());
    return s;
}

ParametriCinquina Ultima(std::vector<int> scarti, int volte) {
    const auto& t = Demo().Tabella();
    ParametriCinquina p;
    p.Ruota = 1;
    p.Limite = t.Fine;
    p.Volte = volte;
    p.Scarti = std::move(scarti);
    for (int k = 0; k < 5; ++k) p.Numeri[static_cast<std::size_t>(k)] = t.Ruota(t.Fine, 1)[k];
    return p;
}

void CinquinaMenoUnoPiuUno(benchmark::State& state) {
    const auto p = Ultima({-1, 0, 1}, 18);
    for (auto _ : state) benchmark::DoNotOptimize(GrigliaMenoUnoPiuUno(p, ContaCinquina(Demo().Tabella(), p), 0));
}
BENCHMARK(CinquinaMenoUnoPiuUno)->Unit(benchmark::kMillisecond);

void CinquinaPiuTre(benchmark::State& state) {
    const auto p = Ultima({1, 2, 3}, 27);
    for (auto _ : state) {
        const auto c = ContaCinquina(Demo().Tabella(), p);
        benchmark::DoNotOptimize(GrigliaPiuTre(p, c, 0));
        benchmark::DoNotOptimize(RiepilogoPiuTre(c));
    }
}
BENCHMARK(CinquinaPiuTre)->Unit(benchmark::kMillisecond);

void CinquinaDecina(benchmark::State& state) {
    std::vector<int> scarti;
    for (int e = 0; e <= 36; ++e) scarti.push_back(e);
    const auto p = Ultima(scarti, 27);
    for (auto _ : state) benchmark::DoNotOptimize(GrigliaDecina(p, ContaCinquina(Demo().Tabella(), p), 0));
}
BENCHMARK(CinquinaDecina)->Unit(benchmark::kMillisecond);

void VerificaSegnalazioni(benchmark::State& state) {
    // Held, not referred to: the cache may let an index go while its holder reads it.
    const auto ix = Demo().IndiciDi({1}, rational::seguito::GruppiDi(rational::seguito::Famiglia::Decine));
    const ParametriVerifica p{Demo().Tabella().Fine - 5, 27, 3, 3, 5};
    for (auto _ : state) benchmark::DoNotOptimize(VerificaSegnali(*ix, p));
}
BENCHMARK(VerificaSegnalazioni)->Unit(benchmark::kMillisecond);

} // namespace segnali_bench
