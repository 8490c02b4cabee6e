// The ambetto formation searches over the full demo archive, Bari to Venezia: the delay
// search of the sestine of 30 numbers (593,775 formations) and the frequency search of the
// cinquine of 40 numbers (658,008 formations), in formations per second.
#include "StatsDemo.h"

#include "common/GruppiNumeri.h"
#include "stats/terni/FormazioniAmbetto.h"
#include "stats/terni/GruppiNumeri.h"

#include <benchmark/benchmark.h>

namespace {

using namespace stats::ambetto;

void Cerca(benchmark::State& state, int numeri, int dimensione, bool frequenze) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    ParametriScansione s;
    s.Periodo.Fine = c.NumeroEstrazioni;
    for (std::size_t w = 1; w <= 10; ++w) s.Ruote[w] = true;
    ParametriRicerca r;
    r.Gruppi = {common::SerieNumeri(1, 1, numeri)};
    r.Dimensione = dimensione;
    r.Frequenze = frequenze;
    r.Risultati = 50;
    std::int64_t formazioni = 0;
    for (auto _ : state) {
        const auto u = ScansionaAmbetti(c.Estrazioni.Tutti(), s);
        const auto e = CercaFormazioniAmbetto(u.Uscite, r);
        formazioni += e.Trovate;
        benchmark::DoNotOptimize(e);
    }
    // Formations measured in full; the delay search's cut leaves the rest unmeasured.
    state.counters["formations/s"] = benchmark::Counter(static_cast<double>(formazioni), benchmark::Counter::kIsRate);
}

void SestineDi30PerRitardo(benchmark::State& state) { Cerca(state, 30, 6, false); }
void CinquineDi40PerFrequenza(benchmark::State& state) { Cerca(state, 40, 5, true); }
BENCHMARK(SestineDi30PerRitardo)->Unit(benchmark::kMillisecond);
BENCHMARK(CinquineDi40PerFrequenza)->Unit(benchmark::kMillisecond);

} // namespace
