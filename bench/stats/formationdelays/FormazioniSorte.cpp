// The formation searches for ambo and terno over the real history and the demo archive, all
// wheels, each beside the way its rules read: the delay search repeating a walk for every
// rank, the frequency search scoring every formation afresh.
#include "StatsDemo.h"
#include "StoricoReale.h"

#include "stats/formationdelays/RicercaFormazioni.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

namespace rf = stats::ritformazioni;

rf::ParametriFormazioni Parametri(int sorte, int k, bool frequenze) {
    statsbench::CartellaDemo();
    rf::ParametriFormazioni p;
    p.Sorte = sorte;
    p.Dimensione = k;
    p.Frequenze = frequenze;
    p.Periodo.Fine = common::ctx().NumeroEstrazioni;
    for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    return p;
}

void Cerca(benchmark::State& state, const rf::ParametriFormazioni& p) {
    const auto t = rf::LeggiTabelle(common::ctx().Estrazioni.Tutti(), p);
    for (auto _ : state) benchmark::DoNotOptimize(rf::CercaFormazioni(*t, p));
}

// The searches over the real history, "Tutti i 90 num." on Bari..Venezia, 50 results, as the
// window runs them: the reading pass, then the search. range(0) is the size, range(1) the
// precision (frequency runs, unless one is given) or the draws of the period (0 the whole
// history).
void Reale(benchmark::State& state, int sorte, bool frequenze, int precisione = 0) {
    if (!statsbench::StoricoPresente(state)) return;
    const auto& storico = statsbench::StoricoReale();
    rf::ParametriFormazioni p;
    p.Sorte = sorte;
    p.Dimensione = static_cast<int>(state.range(0));
    p.Frequenze = frequenze;
    p.Risultati = 50;
    const auto fine = static_cast<std::int32_t>(storico.size());
    p.Periodo.Fine = fine;
    if (frequenze && precisione == 0)
        p.Precisione = static_cast<int>(state.range(1));
    else if (state.range(1) > 0)
        p.Periodo.Inizio = fine - static_cast<std::int32_t>(state.range(1)) + 1;
    if (precisione != 0) p.Precisione = precisione;
    for (std::size_t w = 1; w <= 10; ++w) p.Ruote[w] = true;
    std::size_t righe = 0;
    for (auto _ : state) {
        const auto t = rf::LeggiTabelle(storico, p);
        righe = rf::CercaFormazioni(*t, p).Trovate.size();
    }
    state.counters["righe"] = static_cast<double>(righe);
}

// Frequencies for ambo, 1871-2023. The literal walk scores every formation of the candidates:
// sestine of 60 about 0.84 s, settine 6.1 s, ottine 35 s, decine some 17 minutes; sestine
// of 90 (precision 100) 8.7 s.
void AmboFrequenzeReale(benchmark::State& state) { Reale(state, 2, true); }
BENCHMARK(AmboFrequenzeReale)
    ->Args({6, 70})->Args({7, 70})->Args({8, 70})->Args({10, 70})->Args({6, 100})->Args({10, 100})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// Frequencies for terno, 1871-2023. Literal: sestine of 60 1.3 s, settine 11 s, ottine 82 s,
// decine more than an hour. One thread walking in order with a bound: sestine 0.34 s, settine
// 1.4 s, ottine 6.5 s, decine 64 s; of 90 candidates (precision 100) sestine 2.9 s, settine
// 17 s, ottine 87 s. Split over the threads, each step weighing its pairs one at a time:
// decine of 90 5.3-6.9 s (64-77 s of CPU). Weighing eight numbers at once in sixteen-bit
// lanes, only the numbers that can still reach the threshold sorted and carried down, on 15
// cores nearly idle: cinquine to decine of 60 0.03, 0.04, 0.04, 0.06, 0.08 and 0.15 s; of 90
// 0.07, 0.07, 0.12, 0.23, 0.58 and 1.4-1.8 s (decine 23 s of CPU). What the decine of 90
// cost is work, not waiting: the threads are busy nearly all the wall time, and parts that
// all start from the final 50th frequency instead of finding their own visit as many steps
// to 2 %. Those were about 6 million, 3.5 million of them with five numbers to come, each
// weighing some 800 pairs of the numbers still allowed there: a step's bound counted the
// terni among the numbers to come by each pair's greatest terni with a third, nearly twice
// what they are over the history, where every terno came out about as often as any other.
// Bounded instead by the best five, six and seven numbers of the group (134, 240 and 389
// over the history, found first by the same search) and the first number of a completion
// weighed with its partners after it only, on four cores (taskset 0-3) of a machine busy
// with other work: decine of 90 1.7-2.1 s and 6.4-7.3 s of CPU (were 4.4-6.1 s and 17-18 s
// there), novine 0.9 s (2.2), ottine 0.5 s (0.7); of 60 candidates decine 0.27 s (0.47).
// The best numbers are now found only for sizes up to k - 2, as every part fixes two numbers
// and no step has more still to come: sestine skip the cinquine's search, settine the
// sestine's, ottine the settine's, small searches beside theirs (sestine 0.09-0.12 s, settine
// 0.2 s, ottine 0.45-0.5 s before and after, on four busy cores); decine, bounded by five to
// seven numbers either way, are unchanged. Decine of 90, taskset -c 0-3 with the machine's load
// at 10 to 16 on 15 cores, took 1.9-2.8 s (9.3-10 s of CPU with the reading of the history), and
// 2.0-2.5 s with the other eleven cores idle (8.6 s of CPU).
// Over the history the best five to seven numbers of the group (134, 240, 389) still count the
// terni among the numbers a step can take a third too high: those numbers seldom hold the best
// set, and the search is that sensitive to it (the three counted a tenth lower, wrongly, halve
// its steps). Bounded instead by the best set of five to seven that those numbers hold, from
// lists of the group's greatest sets (15,564 of five above 108, 9,164 of six above 210, 537 of
// seven above 367, made in 0.07-0.1 s on one thread before the walk, their tops the three
// greatest the search used to look for), and, for the completions taking a number, by the best
// listed set holding it (which also leaves out of a step below the numbers that cannot join
// it, and those the best set holding both leaves no room for): 1.3 million steps become under
// half a million. With the rows that go deeper written whole and a question reading at most a
// thousand sets, decine of 90 take 0.96-1.3 s on four otherwise idle cores, the machine's speed
// drifting by a fifth from one minute to the next (3.8-4.6 s of CPU), novine 0.52-0.77 s (were
// 1.0), ottine 0.35-0.50 s (0.49); on all 15 cores decine 0.38-0.41 s (0.57-0.59). Deeper lists
// (5,273 of seven above 357) cut more steps but take 0.25 s to make, and the whole is slower;
// made on several threads they save 0.02 s. The lists are made for
// walks of 1e11 formations and more: for settine to decine of 60 candidates they cost more than
// they save (decine 0.42 s with them, 0.24 without).
// The time is the wall clock's: the CPU column counts only the window's thread.
void TernoFrequenzeReale(benchmark::State& state) { Reale(state, 3, true); }
BENCHMARK(TernoFrequenzeReale)
    ->Args({5, 70})->Args({6, 70})->Args({7, 70})->Args({8, 70})->Args({9, 70})->Args({10, 70})
    ->Args({5, 100})->Args({6, 100})->Args({7, 100})->Args({8, 100})->Args({9, 100})->Args({10, 100})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Ambo, decine of 90 over the last draws of the history (range(1) of them), on one thread: 1,
// 2, 18, 40, 200 and 2,500 draws 0.004, 0.008, 0.07, 0.12, 0.47 and 0.45 s. Weighing every
// number to come exactly before the quick bound (r times the heaviest) had its say, 200 and
// 2,500 draws took 1.3 s.
void AmboFrequenzePeriodo(benchmark::State& state) { Reale(state, 2, true, 100); }
BENCHMARK(AmboFrequenzePeriodo)
    ->Args({10, 1})->Args({10, 2})->Args({10, 18})->Args({10, 40})->Args({10, 200})->Args({10, 2500})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// The same of 90 candidates over the last draws of the history (range(1) of them): on a short
// period most terni never came out and the sums are flatter, and a few thousand draws cost the
// most: decine over 1, 40, 200, 2,500 and 6,000 draws 0.03, 0.3, 0.8, 1.4 and 0.8 s on 15
// idle cores. On four busy ones 0.08, 1.3, 3.6, 6.1 and 3.3 s before the terni among five to
// seven numbers to come were bounded by the best of the group, 0.12, 1.1, 2.4, 2.6 and 1.9 s
// since: over the last draw and a short period the pairs' own terni bound them closer and are
// kept, and finding the best of the group costs the 0.05 s more. On four idle cores 0.13, 0.99,
// 2.2, 2.4 and 1.3 s before the lists of the group's best sets, 0.14-0.17, 0.49-0.66, 1.0-1.4,
// 1.2-1.4 and 0.62-0.79 s with them.
void TernoFrequenzePeriodo(benchmark::State& state) { Reale(state, 3, true, 100); }
BENCHMARK(TernoFrequenzePeriodo)
    ->Args({10, 1})->Args({10, 40})->Args({10, 200})->Args({10, 2500})->Args({10, 6000})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Forty draws alike, the same five numbers on every wheel: every formation holding them ties at
// the top, and which equals stay is the walk's order to say. range(0) is the size, range(1) the
// precision. Ambo: walked in the order of positions, each equal met had a greater key than the
// last and replaced the lowest kept, decine of 90 13 s; each part walked the greatest number
// first among equals, 0.2 ms. Terno: parts that can only tie with the 50th and can neither
// pass its key nor come later in the walk are left unwalked; decine of 90 took 17-18 s while
// every tie was walked, 0.03 s so; finding the best five to seven numbers first, 0.03-0.06 s
// more (decine of 90 0.06 s, 0.12 s since, on four busy cores). The lists of the group's best
// sets, where most sets tie, are cut before their sizes of six and seven: novine and decine of 90
// 0.13-0.14 s on four idle cores before them, 0.19-0.29 s with them.
void Uguali(benchmark::State& state, int sorte) {
    statsbench::CartellaDemo();
    const auto& tutte = common::ctx().Estrazioni.Tutti();
    std::vector<common::RecordEstrazione> a(tutte.begin(), tutte.begin() + 40);
    for (auto& r : a)
        for (auto& ruota : r.Ruote)
            for (int i = 0; i < 5; ++i) ruota[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + i);
    auto p = Parametri(sorte, static_cast<int>(state.range(0)), true);
    p.Risultati = 50;
    p.Precisione = static_cast<int>(state.range(1));
    p.Periodo.Fine = static_cast<std::int32_t>(a.size());
    std::size_t righe = 0;
    for (auto _ : state) {
        const auto t = rf::LeggiTabelle(a, p);
        righe = rf::CercaFormazioni(*t, p).Trovate.size();
    }
    state.counters["righe"] = static_cast<double>(righe);
}
void AmboFrequenzeUguali(benchmark::State& state) { Uguali(state, 2); }
BENCHMARK(AmboFrequenzeUguali)
    ->Args({6, 100})->Args({8, 100})->Args({10, 70})->Args({10, 100})->Unit(benchmark::kMillisecond)->Iterations(1);
void TernoFrequenzeUguali(benchmark::State& state) { Uguali(state, 3); }
BENCHMARK(TernoFrequenzeUguali)
    ->Args({9, 100})->Args({10, 100})->Args({10, 70})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Delays, the whole history and short periods (1, 2, 18, 200 draws, a year). Literal (one
// enumeration per rank, the bound "not above"): terno decine 8.5 s over the history, 13.6 s
// over a year; sestine and up of either 25-30 s and more on 1 to 200 draws, 0.1-0.5 s over
// the history.
void AmboRitardoReale(benchmark::State& state) { Reale(state, 2, false); }
BENCHMARK(AmboRitardoReale)
    ->Args({6, 0})->Args({10, 0})->Args({6, 1})->Args({10, 1})->Args({6, 2})->Args({10, 18})->Args({6, 200})
    ->Args({10, 200})->Unit(benchmark::kMillisecond)->Iterations(1);
void TernoRitardoReale(benchmark::State& state) { Reale(state, 3, false); }
BENCHMARK(TernoRitardoReale)
    ->Args({6, 0})->Args({10, 0})->Args({10, 150})->Args({6, 1})->Args({10, 1})->Args({6, 2})->Args({10, 18})
    ->Args({6, 200})->Args({10, 200})->Unit(benchmark::kMillisecond)->Iterations(1);

// On the demo archive: ambo, sestine of the 60 default candidates by frequency.
void AmboFrequenzeSestine60(benchmark::State& state) { Cerca(state, Parametri(2, 6, true)); }
BENCHMARK(AmboFrequenzeSestine60)->Unit(benchmark::kMillisecond);

// Ambo, sestine of all 90 numbers by delay, 50 results.
void AmboRitardoSestine90(benchmark::State& state) {
    auto p = Parametri(2, 6, false);
    p.Risultati = 50;
    Cerca(state, p);
}
BENCHMARK(AmboRitardoSestine90)->Unit(benchmark::kMillisecond);

// Terno, cinquine of all 90 numbers by frequency (43,949,268 formations).
void TernoFrequenzeCinquine90(benchmark::State& state) {
    auto p = Parametri(3, 5, true);
    p.Precisione = 100;
    Cerca(state, p);
}
BENCHMARK(TernoFrequenzeCinquine90)->Unit(benchmark::kMillisecond);

// Terno as its window opens: quartine of all 90 numbers by delay, 10 results, with the
// reading pass the window runs first.
void TernoFinestraQuartine(benchmark::State& state) {
    const auto p = Parametri(3, 4, false);
    for (auto _ : state) {
        const auto t = rf::LeggiTabelle(common::ctx().Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(rf::CercaFormazioni(*t, p));
    }
}
BENCHMARK(TernoFinestraQuartine)->Unit(benchmark::kMillisecond)->Iterations(1);

// The reading pass alone, for terno (the larger tables).
void TernoLettura(benchmark::State& state) {
    const auto p = Parametri(3, 5, false);
    for (auto _ : state) benchmark::DoNotOptimize(rf::LeggiTabelle(common::ctx().Estrazioni.Tutti(), p));
}
BENCHMARK(TernoLettura)->Unit(benchmark::kMillisecond);

// --- The literal methods -----------------------------------------------------------

// Every sestina of the 60 candidates scored afresh from its 15 ambi.
void LetteraleAmboFrequenzeSestine60(benchmark::State& state) {
    const auto p = Parametri(2, 6, true);
    const auto t = rf::LeggiTabelle(common::ctx().Estrazioni.Tutti(), p);
    const std::vector<int> c = rf::CandidatiTutti(*t, p);
    const int n = static_cast<int>(c.size());
    for (auto _ : state) {
        std::int64_t migliore = 0;
        int x[6];
        for (x[0] = 0; x[0] < n; ++x[0])
            for (x[1] = x[0] + 1; x[1] < n; ++x[1])
                for (x[2] = x[1] + 1; x[2] < n; ++x[2])
                    for (x[3] = x[2] + 1; x[3] < n; ++x[3])
                        for (x[4] = x[3] + 1; x[4] < n; ++x[4])
                            for (x[5] = x[4] + 1; x[5] < n; ++x[5]) {
                                std::int64_t s = 0;
                                for (int i = 0; i < 6; ++i)
                                    for (int j = i + 1; j < 6; ++j) s += t->Frequenza(c[x[i]], c[x[j]]);
                                migliore = std::max(migliore, s);
                            }
        benchmark::DoNotOptimize(migliore);
    }
}
BENCHMARK(LetteraleAmboFrequenzeSestine60)->Unit(benchmark::kMillisecond)->Iterations(1);

// The delay search of ambo rank by rank: a pruned walk of the sestine of 90 numbers for
// each of state.range(0) ranks.
struct RangoPerRango {
    const rf::TabelleFormazioni& t;
    std::vector<int> c;
    std::int32_t soglia = 100000;
    int x[6]{};
    std::vector<std::vector<int>> presi;
    std::vector<int> scelta;
    void Passo(int j) {
        for (int i = j == 0 ? 0 : x[j - 1] + 1; i <= 90 - (6 - j); ++i) {
            bool ok = true;
            for (int s = 0; s < j && ok; ++s) ok = t.Ultima(c[static_cast<std::size_t>(i)], c[static_cast<std::size_t>(x[s])]) <= soglia;
            if (!ok) continue;
            x[j] = i;
            if (j < 5) {
                Passo(j + 1);
                continue;
            }
            std::int32_t v = 0;
            std::vector<int> f(6);
            for (int a = 0; a < 6; ++a) f[static_cast<std::size_t>(a)] = c[static_cast<std::size_t>(x[a])];
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b) v = std::max(v, t.Ultima(f[static_cast<std::size_t>(a)], f[static_cast<std::size_t>(b)]));
            if (std::find(presi.begin(), presi.end(), f) != presi.end()) continue;
            soglia = v;
            scelta = f;
        }
    }
};
void LetteraleAmboRitardoSestine90(benchmark::State& state) {
    auto p = Parametri(2, 6, false);
    const auto t = rf::LeggiTabelle(common::ctx().Estrazioni.Tutti(), p);
    for (auto _ : state) {
        RangoPerRango r{*t, rf::CandidatiTutti(*t, p), 100000, {}, {}, {}};
        for (int rango = 0; rango < state.range(0); ++rango) {
            r.soglia = 100000;
            r.Passo(0);
            r.presi.push_back(r.scelta);
        }
        benchmark::DoNotOptimize(r.presi);
    }
}
BENCHMARK(LetteraleAmboRitardoSestine90)->Arg(1)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
