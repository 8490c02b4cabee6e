// The probabilistic tables over the whole demo archive (about 10,800 Lotto draws), from the
// first draw a table may start on (4123) to the last. Targets: the decade table of one wheel
// under 200 ms (the generators as written read about 4,000 records per row); the seat table
// of Roma (four rows a draw) under 500 ms; the Lumira-sestine table with V = 20 under 300 ms;
// a page of the grid window under one frame (16 ms). The literal walk of 500 decade rows
// stands beside them for the cost of the method as written.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/Windows.h"
#include "rational/probtables/TabellaProbabilistica.h"
#include "rational/probtables/frmTabellaPR.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace benchtabelle {

using namespace rational::probtables;

ParametriTabella PeriodoIntero(Variante v) {
    statsbench::CartellaDemo();
    ParametriTabella p;
    p.Tipo = v;
    p.Periodo.Inizio = 4123;
    p.Periodo.Fine = common::ctx().Estrazioni.Conta();
    p.Ruota = 1;
    p.Sede = {8, 2, 3, 11};
    p.Soglia = 9;
    return p;
}

void MisuraTabella(benchmark::State& state, ParametriTabella p) {
    const auto& c = common::ctx();
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaTabella(c.Estrazioni.Tutti(), c.SuperEnalotto.Tutti(), p));
}

void TabellaDecineUnaRuota(benchmark::State& state) { MisuraTabella(state, PeriodoIntero(Variante::Decine)); }
BENCHMARK(TabellaDecineUnaRuota)->Unit(benchmark::kMillisecond);

void TabellaDecinePosizioni(benchmark::State& state) {
    ParametriTabella p = PeriodoIntero(Variante::Decine);
    p.Posizioni = true;
    MisuraTabella(state, p);
}
BENCHMARK(TabellaDecinePosizioni)->Unit(benchmark::kMillisecond);

void TabellaSedeRoma(benchmark::State& state) { MisuraTabella(state, PeriodoIntero(Variante::Sedi)); }
BENCHMARK(TabellaSedeRoma)->Unit(benchmark::kMillisecond);

void TabellaSestineVenti(benchmark::State& state) {
    ParametriTabella p = PeriodoIntero(Variante::Sestine);
    p.Volte = 20;
    MisuraTabella(state, p);
}
BENCHMARK(TabellaSestineVenti)->Unit(benchmark::kMillisecond);

void TabellaSuperEnalotto(benchmark::State& state) {
    ParametriTabella p = PeriodoIntero(Variante::Super);
    p.Periodo.Inizio = common::EstrazioneInizio1947;
    p.Periodo.Fine = common::ctx().SuperEnalotto.Conta();
    MisuraTabella(state, p);
}
BENCHMARK(TabellaSuperEnalotto)->Unit(benchmark::kMillisecond);

void TabellaDecineLetterali500(benchmark::State& state) {
    ParametriTabella p = PeriodoIntero(Variante::Decine);
    p.Periodo.Inizio = p.Periodo.Fine - 499;
    const auto& c = common::ctx();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcolaTabellaPasso(c.Estrazioni.Tutti(), c.SuperEnalotto.Tutti(), p));
}
BENCHMARK(TabellaDecineLetterali500)->Unit(benchmark::kMillisecond);

void TabellaDecineVeloci500(benchmark::State& state) {
    ParametriTabella p = PeriodoIntero(Variante::Decine);
    p.Periodo.Inizio = p.Periodo.Fine - 499;
    MisuraTabella(state, p);
}
BENCHMARK(TabellaDecineVeloci500)->Unit(benchmark::kMillisecond);

void TabellaPaginaGriglia(benchmark::State& state) {
    ParametriTabella p = PeriodoIntero(Variante::Decine);
    static ui::HeadlessPlatform platform;
    ui::app().SetPlatform(&platform);
    rational::RegisterRationalWindows();
    auto tabella = std::make_shared<TabellaMostrata>();
    tabella->Intestata = true;
    const auto& c = common::ctx();
    tabella->Righe = CalcolaTabella(c.Estrazioni.Tutti(), c.SuperEnalotto.Tutti(), p);
    auto& g = dynamic_cast<frmTabellaPR&>(ui::app().OpenForm(frmTabellaPR::FormName));
    g.Collega(tabella, "BARI");
    g.MostraPagina(-100, false);
    int passo = 1;
    for (auto _ : state) {
        if (g.UltimaRiga == tabella->Conta()) passo = -1;
        if (g.PrimaRiga == 4) passo = 1;
        g.MostraPagina(passo, false);
    }
    g.Unload();
    ui::app().Reset();
}
BENCHMARK(TabellaPaginaGriglia)->Unit(benchmark::kMillisecond);

} // namespace benchtabelle
