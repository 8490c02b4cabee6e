// The monthly-cycle search over the whole demo archive: 20 January cycles, eleven wheels of
// calculation, colpi 9, every variable; each family of type 1 and both kinds of type 2 (targets
// under 2 s each), the cycle check of one algorithm (under 50 ms) and the forecast numbers of
// the 14,850 rows of a full triple list (under 200 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/monthlycycle/AlgoritmiMensili.h"

#include <benchmark/benchmark.h>

namespace {

using namespace forecast::brenvoli;

// Shared input of the benchmarks below. The span does not own the draws, so it is valid only while
// their storage stays in place; the calendar is built from the same draws and is indexed by draw
// number.
struct Demo {
    std::span<const common::RecordEstrazione> archivio;
    CalendarioMensile calendario;
    ParametriCicliMensili p;
};

// The static local is filled on the first call, whichever benchmark makes it, and later calls
// return the same object. Callers therefore pay for loading once, before their loops, and must
// copy p to change it.
const Demo& CaricaDemo() {
    static const Demo d = [] {
        statsbench::CartellaDemo();
        Demo x;
        const auto& tutti = common::ctx().Estrazioni.Tutti();
        x.archivio = {tutti.data(), tutti.size()};
        x.calendario = CalendarioDaArchivio(x.archivio, "NNYNYYY");
        x.p.PerMese = true;
        x.p.Mese = 1;
        x.p.Cicli = 20;
        x.p.Colpi = 9;
        for (std::size_t r = 1; r <= 11; ++r) x.p.RuoteCalcolo[r] = true;
        x.p.RuotaGioco = 1;
        const auto inizio = CercaDataPartenza(x.calendario, true, 1, 0, 20, 9);
        // Steps back from the draw found to the first draw of its month, with the monthly index
        // counting from 1. A draw 1000 with index 4 gives 1000 - 4 + 1 = 997. The calendar must
        // already be built, and the 20 and 9 passed above repeat Cicli and Colpi, so change them
        // together.
        x.p.Inizio = inizio.Estrazione - x.calendario.IndiceMensile[static_cast<std::size_t>(inizio.Estrazione)] + 1;
        return x;
    }();
    return d;
}

// One body serves every family: BENCHMARK_CAPTURE passes the values after the case name as tipo,
// sorte, addendi and variabile. They go into a local copy, so one case cannot alter the next.
void Cerca(benchmark::State& state, TipoAlgoritmi tipo, int sorte, int addendi, int variabile) {
    const Demo& d = CaricaDemo();
    ParametriCicliMensili p = d.p;
    p.Tipo = tipo;
    p.Sorte = sorte;
    p.Addendi = addendi;
    p.Variabile = variabile;
    for (auto _ : state) {
        const auto e = CercaAlgoritmiMensili(d.archivio, d.calendario, p);
        benchmark::DoNotOptimize(e.Soglia);
        // The counter adds both row lists, so it works for any tipo; each pass overwrites it,
        // leaving the last pass's count.
        state.counters["righe"] = static_cast<double>(e.Righe1.size() + e.Righe2.size());
    }
}
BENCHMARK_CAPTURE(Cerca, Ambata1, TipoAlgoritmi::Tipo1, 1, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, Ambata2, TipoAlgoritmi::Tipo1, 1, 2, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, Ambata3, TipoAlgoritmi::Tipo1, 1, 3, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, Ambo1, TipoAlgoritmi::Tipo1, 2, 1, 0)->Unit(benchmark::kMillisecond);
// The one case with a variabile other than 0.
BENCHMARK_CAPTURE(Cerca, Ambo2, TipoAlgoritmi::Tipo1, 2, 2, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, Terno, TipoAlgoritmi::Tipo1, 3, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, Terzine, TipoAlgoritmi::Terzine, 1, 1, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Cerca, Coppie, TipoAlgoritmi::Coppie, 1, 1, 0)->Unit(benchmark::kMillisecond);

void VerificaUnCiclo(benchmark::State& state) {
    const Demo& d = CaricaDemo();
    ParametriVerifica v;
    v.Chiave = "2_1_01--0506--07";
    // Inizio was worked out for month 1, 20 cycles and 9 colpi, so the three values below have to
    // match those in CaricaDemo.
    v.Inizio = d.p.Inizio;
    v.Mese = 1;
    v.Cicli = 20;
    v.Colpi = 9;
    v.RuoteCalcolo = d.p.RuoteCalcolo;
    for (auto _ : state) benchmark::DoNotOptimize(VerificaCicli(d.archivio, d.calendario, v).Righe.size());
}
BENCHMARK(VerificaUnCiclo)->Unit(benchmark::kMillisecond);

void PrevisioniTerzine(benchmark::State& state) {
    const Demo& d = CaricaDemo();
    const auto& ultima = d.archivio.back();
    // One pass makes 165 x 90 = 14,850 forecasts, and the reported time is for all of them
    // together.
    for (auto _ : state)
        for (int a = 1; a <= 165; ++a) {
            // Room for three digits and the terminating null: 7 becomes "007", 165 stays "165". A
            // key of four digits would be cut short by snprintf.
            char chiave[4];
            std::snprintf(chiave, sizeof chiave, "%03d", a);
            for (int v = 1; v <= 90; ++v)
                benchmark::DoNotOptimize(TestoPrevisione(NumeriChiave(TipoAlgoritmi::Terzine, chiave, v, ultima, d.p.RuoteCalcolo)));
        }
}
BENCHMARK(PrevisioniTerzine)->Unit(benchmark::kMillisecond);

} // namespace
