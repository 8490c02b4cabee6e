// The spy-case algorithm search over the whole demo archive: one fixed spy number on the eleven
// search and game wheels, every position, colpi 9 (target under 150 ms), every spy number in one
// walk (target under 5 s), and the date mode's five numbers of the last draw on Bari (target
// under 1 s), the paired algorithms of a capogioco (under 1 s) and the replay of a technique
// (under 100 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/spyalgorithms/RicercaAlgoritmiSpia.h"
#include "forecast/spyalgorithms/ReplicaTecnica.h"

#include <benchmark/benchmark.h>

namespace {

using namespace forecast::strivon;

// Shared starting point of the benchmarks below, so that their timings differ by the call made and
// not by the settings. The date mode ones narrow the search wheels afterwards.
ParametriRicercaSpia TutteLeRuote(std::int32_t fine) {
    ParametriRicercaSpia p;
    p.Periodo.Inizio = 1;
    // Stops nine draws before the end, so a spy found in the last searched draw still has its nine
    // colpi inside the archive: with 10,800 draws the range ends at 10,791 and draws 10,792 to
    // 10,800 remain to be played. The 9 has to change together with Colpi.
    p.Periodo.Fine = fine - 9;
    p.Colpi = 9;
    // Wheels and positions count from 1; slot 0 keeps its default.
    for (std::size_t r = 1; r <= 11; ++r) p.RuoteRicerca[r] = p.RuoteGioco[r] = true;
    for (std::size_t i = 1; i <= 5; ++i) p.PosizioniSpia[i] = p.PosizioniValide[i] = true;
    return p;
}

void StrivonValoreFisso(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = TutteLeRuote(static_cast<std::int32_t>(archivio.size()));
    // Declared outside the loop, so constructing and destroying the result is not timed; every
    // iteration passes the same object back in.
    EsitoValoreSpia esito;
    for (auto _ : state) {
        CercaAlgoritmiSpia(archivio, common::Filtro{}, p, 23, esito);
        benchmark::DoNotOptimize(esito.Righe.data());
    }
}
BENCHMARK(StrivonValoreFisso)->Unit(benchmark::kMillisecond);

void StrivonModoData(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    auto p = TutteLeRuote(static_cast<std::int32_t>(archivio.size()));
    // Clears the eleven search wheels set by TutteLeRuote, otherwise setting wheel 1 would change
    // nothing. The game wheels stay at eleven.
    p.RuoteRicerca = {};
    p.RuoteRicerca[1] = true;
    const auto valori = SpieDelGiorno(archivio.back(), 1, forecast::algoritmi::TipoSpia::Numero);
    EsitoValoreSpia esito;
    // One iteration covers all the values, with one separate search each, so the reported time is
    // their sum.
    for (auto _ : state)
        for (int v : valori) {
            CercaAlgoritmiSpia(archivio, common::Filtro{}, p, v, esito);
            benchmark::DoNotOptimize(esito.Righe.data());
        }
}
BENCHMARK(StrivonModoData)->Unit(benchmark::kMillisecond);

void StrivonTuttiIValori(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = TutteLeRuote(static_cast<std::int32_t>(archivio.size()));
    // The list of spies is built before the loop and stays out of the timing.
    const auto voci = TuttiIValori(p);
    std::vector<EsitoValoreSpia> esiti;
    for (auto _ : state) {
        CercaAlgoritmiSpie(archivio, common::Filtro{}, p, voci, 5, true, esiti);
        benchmark::DoNotOptimize(esiti.data());
    }
}
BENCHMARK(StrivonTuttiIValori)->Unit(benchmark::kMillisecond);

void StrivonValoreFissoUnaPassata(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = TutteLeRuote(static_cast<std::int32_t>(archivio.size()));
    // Same spy number and positions as StrivonValoreFisso, here as a one-entry list for the
    // multi-spy search, so the two timings can be compared.
    const SpiaCercata voce{23, p.PosizioniSpia};
    std::vector<EsitoValoreSpia> esiti;
    for (auto _ : state) {
        CercaAlgoritmiSpie(archivio, common::Filtro{}, p, std::span(&voce, 1), 5, false, esiti);
        benchmark::DoNotOptimize(esiti.data());
    }
}
BENCHMARK(StrivonValoreFissoUnaPassata)->Unit(benchmark::kMillisecond);

void StrivonModoDataUnaPassata(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    auto p = TutteLeRuote(static_cast<std::int32_t>(archivio.size()));
    p.RuoteRicerca = {};
    p.RuoteRicerca[1] = true;
    std::vector<SpiaCercata> voci;
    // The same spies as StrivonModoData, gathered into one list so that a single call searches
    // them together instead of one call per value.
    for (int v : SpieDelGiorno(archivio.back(), 1, forecast::algoritmi::TipoSpia::Numero)) voci.push_back({v, p.PosizioniSpia});
    std::vector<EsitoValoreSpia> esiti;
    for (auto _ : state) {
        CercaAlgoritmiSpie(archivio, common::Filtro{}, p, voci, 3, true, esiti);
        benchmark::DoNotOptimize(esiti.data());
    }
}
BENCHMARK(StrivonModoDataUnaPassata)->Unit(benchmark::kMillisecond);

void StrivonAlgoritmiAbbinati(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = TutteLeRuote(static_cast<std::int32_t>(archivio.size()));
    // Parsed once ahead of the loop; StrivonReplica instead passes the same code as text within
    // its timed call.
    const auto capo = forecast::algoritmi::LeggiCodice("101+0004502311111").Valore;
    EsitoAbbinati esito;
    for (auto _ : state) {
        CercaAlgoritmiAbbinati(archivio, common::Filtro{}, p, capo, 14, esito);
        benchmark::DoNotOptimize(esito.Righe.data());
    }
}
BENCHMARK(StrivonAlgoritmiAbbinati)->Unit(benchmark::kMillisecond);

void StrivonReplica(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto p = TutteLeRuote(static_cast<std::int32_t>(archivio.size()));
    ParametriReplica r;
    // Only the end of the period is taken over; the start keeps the default of ParametriReplica.
    r.Periodo.Fine = p.Periodo.Fine;
    r.Colpi = 9;
    r.RuoteRicerca = p.RuoteRicerca;
    r.RuoteGioco = p.RuoteGioco;
    r.PosizioniValide = p.PosizioniValide;
    const std::vector<std::string> abbinati{"201+00000", "305-00010", "102x00007"};
    for (auto _ : state) {
        // The result is returned by value, so its construction and destruction count in the time,
        // unlike in the searches above that fill an existing object.
        const auto esito = ReplicaTecnica(archivio, common::Filtro{}, r, "101+0004502311111", abbinati, "");
        benchmark::DoNotOptimize(esito.Righe.data());
    }
}
BENCHMARK(StrivonReplica)->Unit(benchmark::kMillisecond);

} // namespace
