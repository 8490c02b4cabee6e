// The delays of the 90 numbers and the top 15 of each wheel over the whole demo archive.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/delays/Ritardi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

std::array<bool, 6> TuttePosizioni() { return {false, true, true, true, true, true}; }

// All eleven wheels, every draw: the historical pass reads the whole archive.
void RitardiTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRitardi p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = c.NumeroEstrazioni;
    p.Ruote.fill(true);
    p.Ruote[0] = false;
    p.Posizioni = TuttePosizioni();
    for (auto _ : state) {
        auto r = stats::CalcolaRitardi(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::OrdinaRitardi(r, stats::OrdineRitardi::Attuale, common::FiltroCorrente()));
    }
}
BENCHMARK(RitardiTutteLeRuote)->Unit(benchmark::kMillisecond);

// The reference the delays calculation is held to (within 1.3 times): a bare loop over the
// same eleven wheels, with the archive read into memory once and its numbers checked once,
// outside the timing. Each wheel counts its own draws (a draw without the wheel is none of
// its draws), and the run before a number's first outing counts whole. No restrictions, no
// ratios, no sort: only the two delays of the wheels x 90 numbers.
void RitardiCicloNudo(benchmark::State& state) {
    statsbench::CartellaDemo();
    using Ruote = std::array<std::array<std::uint8_t, 5>, 11>;
    std::vector<Ruote> estrazioni;
    for (const auto& rec : common::ctx().Estrazioni.Tutti()) {
        Ruote r{};
        for (std::size_t w = 0; w < 11; ++w) {
            // A wheel not drawn, or damaged, is no draw of that wheel: all 0.
            const auto* v = rec.Ruote[w];
            if (std::all_of(v, v + 5, [](std::uint8_t n) { return n >= 1 && n <= 90; })) std::copy_n(v, 5, r[w].begin());
        }
        estrazioni.push_back(r);
    }
    std::array<std::array<std::int32_t, 91>, 11> attuale{}, storico{};
    for (auto _ : state) {
        for (std::size_t w = 0; w < 11; ++w) {
            std::array<std::int32_t, 91> ultima;
            ultima.fill(-1);
            std::array<std::int32_t, 91> massimo{};
            std::int32_t c = 0;
            for (const Ruote& e : estrazioni) {
                const auto& v = e[w];
                if (v[0] == 0) continue;
                for (const std::uint8_t n : v) {
                    massimo[n] = std::max(massimo[n], c - ultima[n] - 1);
                    ultima[n] = c;
                }
                ++c;
            }
            for (std::size_t n = 1; n <= 90; ++n) {
                attuale[w][n] = c - ultima[n] - 1;
                storico[w][n] = massimo[n];
            }
        }
        benchmark::DoNotOptimize(attuale);
        benchmark::DoNotOptimize(storico);
    }
}
BENCHMARK(RitardiCicloNudo)->Unit(benchmark::kMillisecond);

// The top 15 of the ten wheels, one position: the scans read far back.
void RitardiTop15(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    std::array<bool, 6> prima{};
    prima[1] = true;
    for (auto _ : state)
        for (int w = 1; w <= 10; ++w)
            benchmark::DoNotOptimize(stats::Top15Ruota(c.Estrazioni.Tutti(), c.NumeroEstrazioni, w, prima, common::FiltroCorrente()));
}
BENCHMARK(RitardiTop15)->Unit(benchmark::kMillisecond);

} // namespace
