// Cyclic frequencies over the whole demo archive, cycles of 18 draws, 4005 rows.
// Lotto, 11 wheels: "Quartine per estratto" under each key (target under 1 s), "Quartine per
// ambo" (under 2 s), terzine and ambi (under 200 ms), numbers and pairs (under 20 ms), and the
// coverage (50 ms).
// SuperEnalotto, the whole archive: "Quartine per estratto" under every key under 1 s (the
// two-pass selection would walk the 2,555,190 quartets once per key level and hold an 87^4
// key table: the best N are carried in one pass instead); "Quartine per ambo" under 2 s (six
// pairs summed over every cycle as written, about 3e9 steps: the per-pair cycle counts and
// presence bitsets are summed and OR-ed per quartet); terzine under 500 ms; numbers, pairs,
// ambi and listed formations under 50 ms; the coverage under 50 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/cyclic/FiltriCicli.h"
#include "forecast/cyclic/FrequenzeCicliche.h"

#include <benchmark/benchmark.h>

namespace {

using namespace forecast::cicliche;

ParametriCicli Tutto(Sorte s, Criterio c, std::int32_t fine) {
    ParametriCicli p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = fine;
    for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = true;
    p.Tipo = s;
    p.Ordine = c;
    p.EstrazioniPerCiclo = 18;
    p.QuantiRisultati = 4005;
    return p;
}

// As the window runs it: one counting space for the whole process, every kind and key after
// the others, and the result of the run before kept until the new one replaces it.
SpazioCicli& Spazio() {
    static SpazioCicli spazio;
    return spazio;
}

void CicliSorte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = Tutto(static_cast<Sorte>(state.range(0)), static_cast<Criterio>(state.range(1)),
                         static_cast<std::int32_t>(archivio.size()));
    RisultatoCicli tenuto;
    for (auto _ : state) {
        tenuto = CalcolaFrequenzeCicliche(archivio, p, Spazio());
        benchmark::DoNotOptimize(tenuto);
    }
}
BENCHMARK(CicliSorte)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3}})
    ->Args({3, 4})
    ->Unit(benchmark::kMillisecond);

// The last 100 cycles of 18 draws, as the coverage takes at most 100 cycle columns.
template <class Archivio>
void Copertura(benchmark::State& state, const Archivio& archivio) {
    auto p = Tutto(Sorte::Ambi, Criterio::Frequenza, static_cast<std::int32_t>(archivio.size()));
    p.Periodo.Inizio = p.Periodo.Fine - 1800 + 1;
    const auto r = CalcolaFrequenzeCicliche(archivio, p);
    std::vector<std::vector<std::int32_t>> cicli;
    for (const auto& riga : r.Righe) cicli.push_back(riga.Cicli.Vettore());
    for (auto _ : state) benchmark::DoNotOptimize(CoperturaTotale(cicli));
}

void CicliCopertura(benchmark::State& state) {
    statsbench::CartellaDemo();
    Copertura(state, common::ctx().Estrazioni.Tutti());
}
BENCHMARK(CicliCopertura)->Unit(benchmark::kMillisecond);

// The SuperEnalotto: every kind under every key (4 the outings of January, with grouped months).
void CicliSuperSorte(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    auto p = Tutto(static_cast<Sorte>(state.range(0)), static_cast<Criterio>(state.range(1)),
                   static_cast<std::int32_t>(archivio.size()));
    if (p.Ordine == Criterio::FrequenzaMese) {
        p.Divisione = Suddivisione::Mesi;
        p.Raggruppa = true;
        p.Mesi.fill(true);
        p.Mese = 1;
    }
    RisultatoCicli tenuto;
    for (auto _ : state) {
        tenuto = CalcolaFrequenzeCicliche(archivio, p, Spazio());
        benchmark::DoNotOptimize(tenuto);
    }
}
BENCHMARK(CicliSuperSorte)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond);

// The ten decine naturali as listed formations.
void CicliSuperFormazioni(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().SuperEnalotto.Tutti();
    const auto p = Tutto(Sorte::Estratti, Criterio::Frequenza, static_cast<std::int32_t>(archivio.size()));
    std::vector<FormazioneCiclica> decine;
    for (int d = 0; d < 9; ++d) {
        FormazioneCiclica f;
        for (int n = 1; n <= 10; ++n) f.Numeri.push_back(10 * d + n);
        decine.push_back(std::move(f));
    }
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaFormazioniCicliche(archivio, p, decine));
}
BENCHMARK(CicliSuperFormazioni)->Unit(benchmark::kMillisecond);

void CicliSuperCopertura(benchmark::State& state) {
    statsbench::CartellaDemo();
    Copertura(state, common::ctx().SuperEnalotto.Tutti());
}
BENCHMARK(CicliSuperCopertura)->Unit(benchmark::kMillisecond);

} // namespace
