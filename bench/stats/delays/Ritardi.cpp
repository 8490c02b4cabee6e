// The delays of the 90 numbers and the top 15 of each wheel over the whole demo archive.
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "stats/delays/Ritardi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

std::array<bool, 6> TuttePosizioni() { return {false, true, true, true, true, true}; }

// The reference the delays calculation is held to (within 1.3 times): a bare loop over the
// ten wheels Bari to Venezia, with the archive read into memory once and its numbers checked
// once, before any timing. Each wheel counts its own draws (a draw without the wheel is none
// of its draws), and the run before a number's first outing counts whole. No date check, no
// restrictions, no ratios, no sort: only the two delays of 10 wheels x 90 numbers.
class CicloNudo {
public:
    static constexpr std::size_t kRuote = 10;

    CicloNudo() {
        for (const auto& rec : common::ctx().Estrazioni.Tutti()) {
            Ruote r{};
            for (std::size_t w = 0; w < kRuote; ++w) {
                // A wheel not drawn, or damaged, is no draw of that wheel: all 0.
                const auto* v = rec.Ruote[w];
                if (std::all_of(v, v + 5, [](std::uint8_t n) { return n >= 1 && n <= 90; }))
                    std::copy_n(v, 5, r[w].begin());
            }
            estrazioni_.push_back(r);
        }
    }

    void operator()() {
        for (std::size_t w = 0; w < kRuote; ++w) {
            std::array<std::int32_t, 91> ultima;
            ultima.fill(-1);
            std::array<std::int32_t, 91> massimo{};
            std::int32_t c = 0;
            for (const Ruote& e : estrazioni_) {
                const auto& v = e[w];
                if (v[0] == 0) continue;
                for (const std::uint8_t n : v) {
                    massimo[n] = std::max(massimo[n], c - ultima[n] - 1);
                    ultima[n] = c;
                }
                ++c;
            }
            for (std::size_t n = 1; n <= 90; ++n) {
                attuale_[w][n] = c - ultima[n] - 1;
                storico_[w][n] = massimo[n];
            }
        }
        benchmark::DoNotOptimize(attuale_);
        benchmark::DoNotOptimize(storico_);
    }

private:
    using Ruote = std::array<std::array<std::uint8_t, 5>, kRuote>;
    std::vector<Ruote> estrazioni_;
    std::array<std::array<std::int32_t, 91>, kRuote> attuale_{}, storico_{};
};

// Times calcolo beside the bare loop: "xCicloNudo" gives its time as a multiple of the
// bare loop's, the two run in turn (the loop outside the timing) so that a busy machine
// slows both alike.
template <class Calcolo>
void AccantoAlCicloNudo(benchmark::State& state, Calcolo&& calcolo) {
    CicloNudo nudo;
    using Orologio = std::chrono::steady_clock;
    Orologio::duration tempo{}, riferimento{};
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        calcolo();
        const auto t1 = Orologio::now();
        state.PauseTiming();
        nudo();
        riferimento += Orologio::now() - t1;
        tempo += t1 - t0;
        state.ResumeTiming();
    }
    if (riferimento.count() > 0)
        state.counters["xCicloNudo"] =
            std::chrono::duration<double>(tempo).count() / std::chrono::duration<double>(riferimento).count();
}

stats::ParametriRitardi TuttoLArchivio() {
    stats::ParametriRitardi p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = common::ctx().NumeroEstrazioni;
    p.Posizioni = TuttePosizioni();
    return p;
}

// All eleven wheels, every draw: the historical pass reads the whole archive.
void RitardiTutteLeRuote(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    stats::ParametriRitardi p = TuttoLArchivio();
    p.Ruote.fill(true);
    p.Ruote[0] = false;
    AccantoAlCicloNudo(state, [&] {
        auto r = stats::CalcolaRitardi(c.Estrazioni.Tutti(), p);
        benchmark::DoNotOptimize(stats::OrdinaRitardi(r, stats::OrdineRitardi::Attuale, common::FiltroCorrente()));
    });
}
BENCHMARK(RitardiTutteLeRuote)->Unit(benchmark::kMillisecond);

// The ten wheels Bari to Venezia asked one call each, as the windows that list each wheel
// apart ask them, the result of every wheel kept: together they do the bare loop's work, each
// walking its own wheel only. Each call still checks the date of every draw its wheel drew,
// which the bare loop never does: about 1.9 times its time on an idle machine (1.3 without
// the check), where the same calls cost 5.5 to 8 times while each walked all eleven wheels.
void RitardiRuotaPerRuota(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    std::array<stats::RisultatoRitardi, CicloNudo::kRuote> risultati;
    AccantoAlCicloNudo(state, [&] {
        for (std::size_t w = 0; w < CicloNudo::kRuote; ++w) {
            stats::ParametriRitardi p = TuttoLArchivio();
            p.Ruote[w + 1] = true;
            risultati[w] = stats::CalcolaRitardi(c.Estrazioni.Tutti(), p);
        }
        benchmark::DoNotOptimize(risultati);
    });
}
BENCHMARK(RitardiRuotaPerRuota)->Unit(benchmark::kMillisecond);

void RitardiCicloNudo(benchmark::State& state) {
    statsbench::CartellaDemo();
    CicloNudo nudo;
    for (auto _ : state) nudo();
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
