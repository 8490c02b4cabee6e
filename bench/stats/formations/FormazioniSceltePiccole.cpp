// The search of formations of chosen numbers on the 10eLotto for sevens and sixes, whose
// look-back holds the whole demo archive (up to 10,000 draws): formations per second of the
// presence bitsets, beside a literal walk over a table of flags, draw by draw and number
// by number, stopping at the first hit.
#include "StatsDemo.h"

#include "common/Context.h"
#include "stats/formations/FormazioniScelte.h"
#include "stats/games/FinestreGioco.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::vector<int> VenticinqueNumeri() {
    std::vector<int> numeri;
    for (int n = 2; n <= 90 && numeri.size() < 25; n += 3) numeri.push_back(n);
    return numeri;
}

// state.range(0): formation size; state.range(1): sorte.
void FormazioniScelte25Bitset(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::ctx().GiocoCorrente = common::Gioco10eLotto;
    const auto a = stats::ArchivioCorrente(stats::Gioco::DieciELotto);
    const int k = static_cast<int>(state.range(0));
    const stats::PresenzeFormazioni presenze(a, 1, a.Conta(), stats::LimiteEstrazioniFormazioni(k));
    const auto numeri = VenticinqueNumeri();
    double esaminate = 0;
    for (auto _ : state) {
        const auto esito = stats::CercaFormazioniScelte(presenze, numeri, k, static_cast<int>(state.range(1)), 100);
        esaminate += esito.Esaminate;
        benchmark::DoNotOptimize(esito.Trovate.size());
    }
    state.counters["formazioni/s"] = benchmark::Counter(esaminate, benchmark::Counter::kIsRate);
    state.counters["estrazioni"] = presenze.Caricate();
}
BENCHMARK(FormazioniScelte25Bitset)
    ->Args({7, 3})
    ->Args({7, 5})
    ->Args({6, 3})
    ->Args({6, 5})
    ->Args({6, 6})
    ->Unit(benchmark::kMillisecond);

// The literal method: a flag per loaded draw and number, each formation walked draw by draw.
void FormazioniScelte25Letterale(benchmark::State& state) {
    statsbench::CartellaDemo();
    common::ctx().GiocoCorrente = common::Gioco10eLotto;
    const auto a = stats::ArchivioCorrente(stats::Gioco::DieciELotto);
    const int k = static_cast<int>(state.range(0));
    const int sorte = static_cast<int>(state.range(1));
    std::vector<std::array<std::int16_t, 91>> tabella;
    stats::NumeriEstrazione estratti;
    for (std::int32_t d = a.Conta();
         d >= 1 && static_cast<std::int32_t>(tabella.size()) < stats::LimiteEstrazioniFormazioni(k); --d)
        if (a.Leggi(d, estratti)) {
            tabella.emplace_back();
            for (std::uint8_t x : estratti) tabella.back()[x] = 1;
        }
    const auto numeri = VenticinqueNumeri();
    const int g = static_cast<int>(numeri.size());
    double esaminate = 0;
    for (auto _ : state) {
        std::array<int, 10> indice{};
        for (int i = 0; i < k; ++i) indice[static_cast<std::size_t>(i)] = i;
        std::size_t trovate = 0;
        while (true) {
            ++esaminate;
            std::size_t ritardo = 0;
            for (; ritardo < tabella.size(); ++ritardo) {
                int colpiti = 0;
                for (int i = 0; i < k; ++i)
                    colpiti += tabella[ritardo][static_cast<std::size_t>(
                        numeri[static_cast<std::size_t>(indice[static_cast<std::size_t>(i)])])];
                if (colpiti >= sorte) break;
            }
            trovate += ritardo >= 100 ? 1 : 0;
            int i = k - 1;
            while (i >= 0 && indice[static_cast<std::size_t>(i)] == g - k + i) --i;
            if (i < 0) break;
            ++indice[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < k; ++j)
                indice[static_cast<std::size_t>(j)] = indice[static_cast<std::size_t>(j - 1)] + 1;
        }
        benchmark::DoNotOptimize(trovate);
    }
    state.counters["formazioni/s"] = benchmark::Counter(esaminate, benchmark::Counter::kIsRate);
}
BENCHMARK(FormazioniScelte25Letterale)
    ->Args({7, 3})
    ->Args({7, 5})
    ->Args({6, 3})
    ->Args({6, 5})
    ->Args({6, 6})
    ->Unit(benchmark::kMillisecond);

} // namespace
