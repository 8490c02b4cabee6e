// The spy searches over the whole demo archive: the Lotto spy numbers (ten spies on every
// wheel, terni in the next 18 draws; target under 50 ms), the 10eLotto and SuperEnalotto twins
// (under 100 ms), the spy sums (twelve sums, terni; under 50 ms) and the spy and spied in the
// decade (under 20 ms). Each is timed as its window runs it: tables, index and search.
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/spies/NumeriSimpatici.h"
#include "forecast/spies/SommeSpia.h"
#include "forecast/spies/SpiaSpiato.h"

#include <benchmark/benchmark.h>

namespace {

using namespace forecast::spie;

ParametriSimpatici DieciSpie(std::int32_t fine, std::int32_t successive, forecast::spie::Sorte tipo) {
    ParametriSimpatici p;
    p.Spie = {3, 11, 17, 25, 38, 44, 52, 67, 73, 88};
    p.Tipo = tipo;
    p.Successive = successive;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = fine;
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    return p;
}

void SpieLotto(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = DieciSpie(static_cast<std::int32_t>(archivio.size()), 18, forecast::spie::Sorte::Terni);
    for (auto _ : state)
        benchmark::DoNotOptimize(CercaSimpatici(TabellaLotto(archivio, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro), p));
}
BENCHMARK(SpieLotto)->Unit(benchmark::kMillisecond);

void SpieGemelli(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto& c = common::ctx();
    const bool super = state.range(0) == 1;
    const std::int32_t fine =
        static_cast<std::int32_t>(super ? c.SuperEnalotto.Tutti().size() : c.Estrazioni.Tutti().size());
    auto p = DieciSpie(fine, 18, static_cast<forecast::spie::Sorte>(state.range(1)));
    p.Periodo.Inizio = common::EstrazioneInizio1947;
    p.Ruote = {false, true};
    for (auto _ : state) {
        const TabellaEstrazioni t =
            super ? TabellaSuperEnalotto(c.SuperEnalotto.Tutti(), p.Periodo.Inizio, p.Periodo.Fine, p.Filtro)
                  : Tabella10eLotto(c.Estrazioni.Tutti(), p.Periodo.Inizio, p.Periodo.Fine, p.Filtro);
        benchmark::DoNotOptimize(CercaSimpatici(t, p));
    }
}
BENCHMARK(SpieGemelli)->ArgsProduct({{0, 1}, {1, 3}})->Unit(benchmark::kMillisecond);

void SommeSpiaLotto(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    ParametriSomme p;
    p.Spie = {15, 33, 47, 58, 61, 79, 90, 102, 117, 125, 140, 163};
    p.Tipo = forecast::spie::Sorte::Terni;
    p.Successive = 18;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    for (auto _ : state) benchmark::DoNotOptimize(CercaSommeSpia(archivio, p));
}
BENCHMARK(SommeSpiaLotto)->Unit(benchmark::kMillisecond);

void SpiaSpiatoDecina(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    ParametriSpiaSpiato p;
    p.Spia = 23;
    p.Spiato = 41;
    p.Colpi = 9;
    p.Decina = 5;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    for (auto _ : state) benchmark::DoNotOptimize(CercaSpiaSpiato(archivio, p));
}
BENCHMARK(SpiaSpiatoDecina)->Unit(benchmark::kMillisecond);

} // namespace
