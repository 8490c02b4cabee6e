// The Aurelan calculations over the whole demo archive: the Terminator search over terni and
// quaterne (target under 500 ms, 2,555,190 quaterne plus the follow-up draws of every case),
// the inverse trail with K = 18 (target under 100 ms), each isotopy and the markers (targets
// under 50 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/isotopy/Isotopie.h"
#include "forecast/isotopy/Markers.h"
#include "forecast/isotopy/SciaInversa.h"
#include "forecast/isotopy/Terminator.h"

#include <benchmark/benchmark.h>

namespace {

using namespace forecast::isotopy;

// CartellaDemo has to come first, since the draws are then read from the shared context. Each
// benchmark here calls this before its loop, which keeps loading out of the measured time.
Estrazioni Archivio() {
    statsbench::CartellaDemo();
    return common::ctx().Estrazioni.Tutti();
}

void TerminatorArchivio(benchmark::State& state) {
    const Estrazioni a = Archivio();
    ParametriTerminator p;
    // Peso comes from the benchmark argument, so 23, 30 and 29 each get a result line of their own
    // over the same period, wheel and Colpi.
    p.Peso = static_cast<int>(state.range(0));
    p.Colpi = 18;
    p.Ruota = 1;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaTerminator(a, p));
}
BENCHMARK(TerminatorArchivio)->Arg(23)->Arg(30)->Arg(29)->Unit(benchmark::kMillisecond);

void SciaInversaArchivio(benchmark::State& state) {
    const Estrazioni a = Archivio();
    ParametriScia p;
    // The reference is the last draw, numbered from 1: an archive of 4,000 draws would give 4000,
    // not 3999.
    p.Rilevazione = static_cast<std::int32_t>(a.size());
    p.K = 18;
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaScia(a, p));
}
BENCHMARK(SciaInversaArchivio)->Unit(benchmark::kMillisecond);

void IsotopiaAmbicaArchivio(benchmark::State& state) {
    const Estrazioni a = Archivio();
    ParametriIsotopiaAmbica p;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    // Tipo takes 0, 1 and 2 in turn, as DenseRange includes both ends.
    p.Tipo = static_cast<int>(state.range(0));
    p.Colpi = 18;
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaIsotopiaAmbica(a, p));
}
BENCHMARK(IsotopiaAmbicaArchivio)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void IsotopiaDistanzaArchivio(benchmark::State& state) {
    const Estrazioni a = Archivio();
    // The entry's text is parsed once, outside the timing, into a complete parameter object; the
    // next two lines then replace its period end and Colpi, whatever the parser left there.
    ParametriIsotopiaDistanza p = LeggiVoceIsotopia("Isotopia ambo in distanza 1 su BA-CA");
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    p.Colpi = 18;
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaIsotopiaDistanza(a, p));
}
BENCHMARK(IsotopiaDistanzaArchivio)->Unit(benchmark::kMillisecond);

void MarkersArchivio(benchmark::State& state) {
    const Estrazioni a = Archivio();
    ParametriMarkers p;
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    // The time is for this single number, not for a sweep over all 90.
    p.Numero = 45;
    p.Colpi = 18;
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaMarkers(a, p));
}
BENCHMARK(MarkersArchivio)->Unit(benchmark::kMillisecond);

} // namespace
