// The ambetto formation searches over the real history, Bari to Venezia, all 90 numbers, at
// the largest size the window offers (sestine), with and without the distance filter, over
// the whole history, its last year and its last two draws (every formation nearly ties),
// each with the longest wait between two stop checks.
//
// The frequency search once measured every formation, 60 pairs each: on this machine 58 s
// for the sestine with the distance filter (437,353,560 formations), 76 s without it
// (622,614,630), 65 s over one year, 3.8 s for the cinquine. It now bounds each partial
// formation by its best completion (tens of ms). The delay search already cut partial
// formations by the pairs they keep.
#include "StoricoReale.h"

#include "common/GruppiNumeri.h"
#include "stats/terni/FormazioniAmbetto.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace stats::ambetto;

void Cerca(benchmark::State& state, std::size_t estrazioni, int dimensione, bool distanza, bool frequenze) {
    if (!statsbench::StoricoPresente(state)) return;
    const auto archivio = statsbench::UltimeReali(estrazioni);
    ParametriScansione s;
    s.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 10; ++w) s.Ruote[w] = true;
    ParametriRicerca r;
    r.Gruppi = {common::SerieNumeri(1, 1, 90)};
    r.Dimensione = dimensione;
    r.Distanza = distanza;
    r.Frequenze = frequenze;
    r.Risultati = 50;
    double attesa = 0;
    for (auto _ : state) {
        const auto u = ScansionaAmbetti(archivio, s);
        auto prima = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CercaFormazioniAmbetto(u.Uscite, r, [&] {
            const auto ora = std::chrono::steady_clock::now();
            attesa = std::max(attesa, std::chrono::duration<double, std::milli>(ora - prima).count());
            prima = ora;
            return false;
        }));
    }
    state.counters["stop_wait_ms"] = attesa;
}

constexpr std::size_t Tutte = 1u << 30, UnAnno = 150, DueEstrazioni = 2;

void SestineFrequentiDistanza(benchmark::State& state) { Cerca(state, Tutte, 6, true, true); }
void SestineFrequenti(benchmark::State& state) { Cerca(state, Tutte, 6, false, true); }
void SestineFrequentiUnAnno(benchmark::State& state) { Cerca(state, UnAnno, 6, true, true); }
void SestineFrequentiDueEstrazioni(benchmark::State& state) { Cerca(state, DueEstrazioni, 6, false, true); }
void CinquineFrequenti(benchmark::State& state) { Cerca(state, Tutte, 5, false, true); }
void SestineInRitardoDistanza(benchmark::State& state) { Cerca(state, Tutte, 6, true, false); }
void SestineInRitardo(benchmark::State& state) { Cerca(state, Tutte, 6, false, false); }
void SestineInRitardoUnAnno(benchmark::State& state) { Cerca(state, UnAnno, 6, false, false); }
void SestineInRitardoDueEstrazioni(benchmark::State& state) { Cerca(state, DueEstrazioni, 6, false, false); }
BENCHMARK(SestineFrequentiDistanza)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SestineFrequenti)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SestineFrequentiUnAnno)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SestineFrequentiDueEstrazioni)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CinquineFrequenti)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SestineInRitardoDistanza)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SestineInRitardo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SestineInRitardoUnAnno)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SestineInRitardoDueEstrazioni)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
