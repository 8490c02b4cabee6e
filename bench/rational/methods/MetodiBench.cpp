// The rational forecasting tools over the whole demo archive. Targets: the formation-group list
// over the supported range (from draw 4123, r = 27) under 100 ms; a direttrici search over the
// whole archive under 50 ms; one spy-group recalculation under 5 ms; the forecast with its
// verification, the whole-draw and single-number groups and the ambi di posizione under 10 ms each.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/methods/AmbiPosizione.h"
#include "rational/methods/Direttrici.h"
#include "rational/methods/GruppiEstrazione.h"
#include "rational/methods/GruppiFormazione.h"
#include "rational/methods/Previsione.h"
#include "rational/methods/SpieFormazione.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rational::metodi;

const ArchivioRuote& Demo() {
    statsbench::CartellaDemo();
    static const ArchivioRuote a(common::ctx().Estrazioni.Tutti());
    return a;
}

const Ruota& Bari() {
    const Ruota& r = Demo().DiRuota(1);
    return r;
}

void IndiciRuota(benchmark::State& state) {
    statsbench::CartellaDemo();
    for (auto _ : state) {
        ArchivioRuote a(common::ctx().Estrazioni.Tutti());
        benchmark::DoNotOptimize(a.DiRuota(1));
    }
}
BENCHMARK(IndiciRuota)->Unit(benchmark::kMillisecond);

void ListaGruppiFormazione(benchmark::State& state) {
    const Ruota& r = Bari();
    ParametriGruppi p;
    p.Periodo = {4123, r.Ultima()};
    p.Quante = 27;
    p.Evidenzia = Evidenziazione::Ripetuti;
    for (auto _ : state) benchmark::DoNotOptimize(ListaGruppi(r, p));
}
BENCHMARK(ListaGruppiFormazione)->Unit(benchmark::kMillisecond);

void RiepilogoGruppiFormazione(benchmark::State& state) {
    const Ruota& r = Bari();
    for (auto _ : state) benchmark::DoNotOptimize(Riepilogo(r, r.Ultima(), 9));
}
BENCHMARK(RiepilogoGruppiFormazione)->Unit(benchmark::kMillisecond);

void RicercaDirettrici(benchmark::State& state) {
    const Ruota& r = Bari();
    ParametriDirettrici p;
    p.Tipo = state.range(0) == 0 ? Raggruppamento::Decine : Raggruppamento::Sestine;
    p.Gruppo = state.range(0) == 0 ? 2 : 3;
    p.Periodo = {1, r.Ultima()};
    // The direttrice of some draw that has one, so the search has something to find.
    for (std::int32_t d = r.Ultima(); d > 27 && p.Direttrice.empty(); --d) p.Direttrice = CalcolaDirettrice(r, p.Tipo, p.Gruppo, d);
    for (auto _ : state) benchmark::DoNotOptimize(CercaRicorrenze(r, p));
}
BENCHMARK(RicercaDirettrici)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SpieGruppoFormazione(benchmark::State& state) {
    const Ruota& r = Bari();
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaSpie(r, {r.Ultima(), 27, 6}));
}
BENCHMARK(SpieGruppoFormazione)->Unit(benchmark::kMillisecond);

void PrevisioneEVerifica(benchmark::State& state) {
    const Ruota& r = Bari();
    ParametriPrevisione p;
    p.Fine = r.Ultima() - 5;
    for (int q = 0; q < 5; ++q) p.Numeri[static_cast<std::size_t>(q)] = r.Numeri(p.Fine)[q];
    for (auto _ : state) {
        const auto e = CalcolaPrevisione(r, p);
        ParametriVerifica v;
        v.Fine = p.Fine;
        for (int n = 1; n <= 90; ++n)
            if (e.Mostrato[static_cast<std::size_t>(n)]) v.Numeri.push_back(n);
        benchmark::DoNotOptimize(VerificaColpi(r, v));
    }
}
BENCHMARK(PrevisioneEVerifica)->Unit(benchmark::kMillisecond);

void GruppiEstrazioneIntera(benchmark::State& state) {
    const Ruota& r = Bari();
    ParametriGruppiEstrazione p;
    p.Fine = r.Ultima();
    p.Volte = 999;
    for (int q = 0; q < 5; ++q) p.Cercati.push_back({r.Numeri(p.Fine)[q], 0x1F});
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaGruppiEstrazione(r, p));
}
BENCHMARK(GruppiEstrazioneIntera)->Unit(benchmark::kMillisecond);

void GruppiNumeroSingolo(benchmark::State& state) {
    const Ruota& r = Bari();
    ParametriGruppiEstrazione p;
    p.Fine = r.Ultima();
    p.Volte = 999;
    p.Intera = false;
    p.Cercati = {{45, 0x05}};
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaGruppiEstrazione(r, p));
}
BENCHMARK(GruppiNumeroSingolo)->Unit(benchmark::kMillisecond);

void AmbiDiPosizione(benchmark::State& state) {
    const Ruota& r = Bari();
    ParametriAmbiPosizione p;
    p.Analizzata = r.Ultima();
    p.Volte = 99;
    for (int q = 0; q < 5; ++q) p.Numeri[static_cast<std::size_t>(q)] = r.Numeri(p.Analizzata)[q];
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaAmbiPosizione(r, p));
}
BENCHMARK(AmbiDiPosizione)->Unit(benchmark::kMillisecond);

} // namespace
