// The spy-method calculations over the whole demo archive with 9 colpi: one evaluation with
// three game wheels and all positions (target under 5 ms), the search over 605 combinations
// (search wheels one at a time over 11, game wheels one at a time over 11, spy positions one
// at a time, spied positions together; target under 3 s), and the completion of 100 rows
// (target under 100 ms).
#include "StatsDemo.h"

#include "common/Context.h"
#include "forecast/spymethod/CompletaRiga.h"
#include "forecast/spymethod/ValutaConfigurazione.h"

#include <benchmark/benchmark.h>

namespace {

namespace fm = forecast::metodospia;

fm::ParametriValutazione Parametri(std::int32_t fine) {
    fm::ParametriValutazione p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = fine;
    p.Colpi = 9;
    p.Risultati = 5;
    return p;
}

void FernoVaskValutazione(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto fine = static_cast<std::int32_t>(archivio.size());
    const fm::ArchivioSpie a(archivio, 1, fine, {});
    fm::Configurazione c;
    c.RuoteRicerca = {1, 0};
    c.RuoteGioco = {2, 3, 4};
    for (auto _ : state) benchmark::DoNotOptimize(fm::ValutaConfigurazione(a, c, Parametri(fine)));
    state.counters["draws"] = static_cast<double>(fine);
}
BENCHMARK(FernoVaskValutazione)->Unit(benchmark::kMillisecond);

void FernoVaskRicerca(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto fine = static_cast<std::int32_t>(archivio.size());
    fm::SceltaRicerca s;
    for (std::size_t i = 1; i <= 11; ++i) s.RuoteRicerca[i] = s.RuoteGioco[i] = true;
    s.RuotaPostiSpia = true;
    const auto configurazioni = fm::EnumeraConfigurazioni(s);
    for (auto _ : state) {
        const fm::ArchivioSpie a(archivio, 1, fine, {});
        std::size_t righe = 0;
        for (const auto& c : configurazioni) righe += fm::ValutaConfigurazione(a, c, Parametri(fine)).size();
        benchmark::DoNotOptimize(righe);
    }
    state.counters["evaluations"] = static_cast<double>(configurazioni.size());
    // The rate the largest search the window allows (453,750 combinations) would run at.
    state.counters["evaluations/s"] =
        benchmark::Counter(static_cast<double>(configurazioni.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(FernoVaskRicerca)->Unit(benchmark::kMillisecond)->Iterations(1);

void FernoVaskCompletamento(benchmark::State& state) {
    statsbench::CartellaDemo();
    const auto archivio = common::ctx().Estrazioni.Tutti();
    const auto fine = static_cast<std::int32_t>(archivio.size());
    const fm::ArchivioSpie a(archivio, 1, fine, {});
    std::vector<fm::RigaValutazione> righe;
    for (int w = 1; w <= 10 && righe.size() < 100; ++w) {
        fm::Configurazione c;
        c.RuoteRicerca = {w, 0};
        c.RuoteGioco = {w, 0, 0};
        auto p = Parametri(fine);
        p.Risultati = 10;
        for (const auto& r : fm::ValutaConfigurazione(a, c, p)) righe.push_back(r);
    }
    righe.resize(std::min<std::size_t>(righe.size(), 100));
    fm::ParametriCompletamento pc;
    pc.Fine = fine;
    pc.Colpi = 9;
    for (auto _ : state)
        for (const auto& r : righe) benchmark::DoNotOptimize(fm::CompletaRiga(a, r, pc));
    state.counters["rows"] = static_cast<double>(righe.size());
}
BENCHMARK(FernoVaskCompletamento)->Unit(benchmark::kMillisecond);

} // namespace
