// The greatest-delay search over the full demo archive, every set of five wheels (252
// sets) from draw 3966. As the search is described, the generic quartine read the pair
// table six times for each of the 2,555,190 quadruples of each set: about 3.9e9 reads.
#include "StatsDemo.h"

#include "stats/terni/MaggiorRitardo.h"

#include <benchmark/benchmark.h>

namespace {

using namespace stats::maggiorritardo;

void Cerca(benchmark::State& state, Sorte sorte, Tipo tipo) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    Parametri p;
    p.Gioco = sorte;
    p.Formazione = tipo;
    p.Ruote = 5;
    p.Periodo.Inizio = InizioRicerca(sorte, tipo, 5);
    p.Periodo.Fine = c.NumeroEstrazioni;
    for (auto _ : state) benchmark::DoNotOptimize(CercaMaggiorRitardo(c.Estrazioni.Tutti(), p));
    state.counters["sets"] = NumeroInsiemi(5);
    state.counters["literal_table_reads"] = tipo == Tipo::QuartineGeneriche ? 252.0 * 2555190 * 6 : 0;
}

void QuartineGenericheCinqueRuote(benchmark::State& state) { Cerca(state, Sorte::Ambo, Tipo::QuartineGeneriche); }
void TerzineGenericheCinqueRuote(benchmark::State& state) { Cerca(state, Sorte::Ambo, Tipo::TerzineGeneriche); }
void CadenzeTernoCinqueRuote(benchmark::State& state) { Cerca(state, Sorte::Terno, Tipo::Cadenze); }
BENCHMARK(QuartineGenericheCinqueRuote)->Unit(benchmark::kMillisecond);
BENCHMARK(TerzineGenericheCinqueRuote)->Unit(benchmark::kMillisecond);
BENCHMARK(CadenzeTernoCinqueRuote)->Unit(benchmark::kMillisecond);

} // namespace
