// The positional delays of the ambi over the full demo archive, all eleven wheels, up to the
// last draw: the start search alone, and the start search with the pass over all 4005 ambi
// (the heaviest case: every counted draw moves about a hundred ambi). A single wheel makes
// the pass longest, as the largest delay of an ambo on one wheel reaches back furthest.
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/multilevel/RitardiPosizioneAmbi.h"

#include <benchmark/benchmark.h>

namespace {

std::array<bool, 12> Ruote(bool tutte) {
    std::array<bool, 12> r{};
    if (tutte) r.fill(true);
    else r[1] = true;
    r[0] = false;
    return r;
}

void Calcola(benchmark::State& state, bool tutte, bool conPassata) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    const auto archivio = c.Estrazioni.Tutti();
    const auto ambi = stats::AmbiFormazione(stats::FamigliaAmbi::TuttiGliAmbi, -1, nullptr);
    const auto ruote = Ruote(tutte);
    std::int32_t inizio = 0;
    for (auto _ : state) {
        inizio = stats::InizioRitardiPosizioneAmbi(archivio, c.NumeroEstrazioni, ruote);
        if (conPassata) {
            stats::ParametriPosizioneAmbi p;
            p.Periodo.Inizio = inizio;
            p.Periodo.Fine = c.NumeroEstrazioni;
            p.Ruote = ruote;
            p.SoloFormazione = false;
            const auto r = stats::CalcolaRitardiPosizioneAmbi(
                archivio, ambi, p, {[] { return false; }, [](std::int32_t, std::int32_t) {}});
            benchmark::DoNotOptimize(r);
        }
        benchmark::DoNotOptimize(inizio);
    }
    state.counters["draws"] = c.NumeroEstrazioni - inizio + 1;
}

void RitardiPosizioneAmbi_Inizio(benchmark::State& state) { Calcola(state, true, false); }
void RitardiPosizioneAmbi_TuttiTutteLeRuote(benchmark::State& state) { Calcola(state, true, true); }
void RitardiPosizioneAmbi_TuttiBari(benchmark::State& state) { Calcola(state, false, true); }
BENCHMARK(RitardiPosizioneAmbi_Inizio)->Unit(benchmark::kMillisecond);
BENCHMARK(RitardiPosizioneAmbi_TuttiTutteLeRuote)->Unit(benchmark::kMillisecond);
BENCHMARK(RitardiPosizioneAmbi_TuttiBari)->Unit(benchmark::kMillisecond);

} // namespace
