// The SuperEnalotto and 10eLotto statistics over the whole demo archives, and the precursors of
// the three games.
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/games/Coppie.h"
#include "stats/games/FinestreGioco.h"
#include "stats/games/FrequenzeGioco.h"
#include "stats/games/Precursori.h"
#include "stats/games/RitardiGioco.h"
#include "stats/games/RitardiLivelloGioco.h"
#include "stats/games/RitardoSincronoSuper.h"
#include "stats/games/Terzine.h"

#include <benchmark/benchmark.h>

namespace {

// Picks the game in the shared context before asking for the archive, so keep this order. The
// benchmarks that use it call it ahead of their timed loop, which keeps the set-up out of the
// figures. Every value other than SuperEnalotto selects the 10eLotto.
stats::ArchivioGioco Archivio(stats::Gioco gioco) {
    statsbench::CartellaDemo();
    common::ctx().GiocoCorrente = gioco == stats::Gioco::SuperEnalotto ? common::GiocoSuperEnalotto
                                                                       : common::Gioco10eLotto;
    return stats::ArchivioCorrente(gioco);
}

void RitardiGiochi(benchmark::State& state) {
    // The benchmark argument is cast to the enum without a check, so the 0 and 1 registered below
    // must remain valid values of stats::Gioco.
    const auto a = Archivio(static_cast<stats::Gioco>(state.range(0)));
    // DoNotOptimize makes the result count as used; without it the compiler could drop work whose
    // result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaRitardiGioco(a, 1, a.Conta()));
}
BENCHMARK(RitardiGiochi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void FrequenzeGiochi(benchmark::State& state) {
    const auto a = Archivio(static_cast<stats::Gioco>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaFrequenzeGioco(a, 1, a.Conta()));
}
BENCHMARK(FrequenzeGiochi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Five levels; the highest ones read furthest back.
void MultilivelloGiochi(benchmark::State& state) {
    const auto a = Archivio(static_cast<stats::Gioco>(state.range(0)));
    // First of five consecutive levels: 26 asks for 26, 27, 28, 29 and 30.
    const int da = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::CalcolaRitardiLivelliGioco(a, a.Conta(), {da, da + 1, da + 2, da + 3, da + 4}));
}
// Each pair is game, then first level, so {1, 26} runs game 1 on levels 26 to 30. Game 0 is
// measured on the high levels only.
BENCHMARK(MultilivelloGiochi)->Args({1, 1})->Args({1, 26})->Args({0, 26})->Unit(benchmark::kMillisecond);

// All 90 numbers (117,480 terzine), 500 results, both lists.
void TerzineTutti500(benchmark::State& state) {
    const auto a = Archivio(stats::Gioco::SuperEnalotto);
    stats::ParametriTerzine p;
    p.Periodo.Fine = a.Conta();
    p.Risultati = 500;
    // The calls below receive only a.Super, not the whole archive object, so its filter has to
    // travel in the parameters.
    p.Filtro = a.Filtro;
    for (auto _ : state) {
        // Both lists are made in one iteration, so the reported time is their sum.
        benchmark::DoNotOptimize(stats::RitardiTerzine(a.Super, p));
        benchmark::DoNotOptimize(stats::FrequenzeTerzine(a.Super, p));
    }
}
BENCHMARK(TerzineTutti500)->Unit(benchmark::kMillisecond);

// All 90 numbers (4,005 pairs), 500 results, both lists.
void CoppieTutti500(benchmark::State& state) {
    const auto a = Archivio(stats::Gioco::SuperEnalotto);
    stats::ParametriCoppie p;
    p.Periodo.Fine = a.Conta();
    // The cap on results has a different field name here than in the terzine parameters. The 4,005
    // pairs are 90 * 89 / 2.
    p.RisultatiTutti = 500;
    p.Filtro = a.Filtro;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats::RitardiCoppie(a.Super, p));
        benchmark::DoNotOptimize(stats::FrequenzeCoppie(a.Super, p));
    }
}
BENCHMARK(CoppieTutti500)->Unit(benchmark::kMillisecond);

// The precursors of the 90 numbers of one wheel and of the 10eLotto draws over the whole
// archive, 15 draws back (target under 50 ms).
void PrecursoriRuota(benchmark::State& state) {
    statsbench::CartellaDemo();
    // Reads the context's draws directly instead of going through Archivio, so GiocoCorrente keeps
    // whatever an earlier benchmark left there; the game is given in p.Gioco.
    const auto archivio = common::ctx().Estrazioni.Tutti();
    stats::ParametriPrecursori p;
    // Draws are counted from 1, so the size of the archive is also the number of its last draw.
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    p.Estrazioni = 15;
    p.Gioco = state.range(0) != 0 ? common::Gioco10eLotto : common::GiocoLotto;
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaPrecursori(archivio, {}, p));
}
BENCHMARK(PrecursoriRuota)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The SuperEnalotto's, 1 and 15 draws back.
void PrecursoriSuper(benchmark::State& state) {
    const auto a = Archivio(stats::Gioco::SuperEnalotto);
    stats::ParametriPrecursori p;
    p.Periodo.Fine = a.Conta();
    p.Estrazioni = static_cast<std::int32_t>(state.range(0));
    p.Gioco = common::GiocoSuperEnalotto;
    p.Filtro = a.Filtro;
    // The mirror of PrecursoriRuota: here the first archive is empty and the SuperEnalotto one is
    // filled, in step with p.Gioco.
    for (auto _ : state) benchmark::DoNotOptimize(stats::CalcolaPrecursori({}, a.Super, p));
}
BENCHMARK(PrecursoriSuper)->Arg(1)->Arg(15)->Unit(benchmark::kMillisecond);

// The RLS1 Globale indicator of the 90 numbers over the whole archive, and the groups of
// the last 250 draws.
void Rls1GlobaleSuper(benchmark::State& state) {
    const auto a = Archivio(stats::Gioco::SuperEnalotto);
    // The stats:: prefix is required: the benchmark has the same name, and an unqualified call
    // would find the benchmark itself.
    for (auto _ : state) benchmark::DoNotOptimize(stats::Rls1GlobaleSuper(a.Super, 1, a.Conta(), 5));
}
BENCHMARK(Rls1GlobaleSuper)->Unit(benchmark::kMillisecond);

void SituazioneSincronaSuper(benchmark::State& state) {
    const auto a = Archivio(stats::Gioco::SuperEnalotto);
    for (auto _ : state) benchmark::DoNotOptimize(stats::RigheSincroneSuper(a.Super, a.Conta()));
}
BENCHMARK(SituazioneSincronaSuper)->Unit(benchmark::kMillisecond);

} // namespace
