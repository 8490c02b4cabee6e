// The lunghette, the free tabulato and the pairings by percentage over the whole demo archive.
// Targets: a run of 10 tabulati with 11 calculation wheels and four offsets under 1 s (the
// Omnia step as written compares 25 pairs for every draw, wheel and offset: about 3 x 10^8
// comparisons a tabulato); each counting variant under 5 ms; the free tabulato under 5 ms; the
// pairings by percentage (810 row scans as written) under 10 ms; an LZQ file saved and read
// back under 5 ms. The free tabulato and the pairings count on indexes their window keeps while
// the archive and the wheels stay the same (their building is the engine's own benchmark).
#include "StatsDemo.h"

#include "common/Context.h"
#include "common/Giornale.h"
#include "rational/lunghette/FileLunghette.h"
#include "rational/lunghette/Lunghette.h"
#include "rational/lunghette/TabulatoLibero.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace rational::lunghette;
using common::TabellaEstrazioni;

std::span<const common::RecordEstrazione> Demo() {
    statsbench::CartellaDemo();
    return common::ctx().Estrazioni.Tutti();
}

const TabellaEstrazioni& Tabella() {
    static const TabellaEstrazioni t = [] {
        const auto a = Demo();
        return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
    }();
    return t;
}

ParametriLunghetta Run() {
    ParametriLunghetta p;
    for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.NumeroRuote = 11;
    p.Scostamenti = {true, true, true, true};
    p.Inizio = 1;
    p.Ricerca = p.Tabulato = static_cast<std::int32_t>(Demo().size());
    p.NumeroTabulati = 10;
    p.Unica = false;
    return p;
}

void LunghettaDieciTabulati(benchmark::State& state) {
    const auto a = Demo();
    const ParametriLunghetta p = Run();
    for (auto _ : state) benchmark::DoNotOptimize(GeneraLunghetta(a, Tabella(), p));
}
BENCHMARK(LunghettaDieciTabulati)->Unit(benchmark::kMillisecond);

// One tabulato's count in each of the four variants (its indexes built once per run).
void VarianteTabulato(benchmark::State& state) {
    OpzioniTabulato o;
    o.Tutti90 = state.range(0) & 1;
    o.Libro = state.range(0) & 2;
    const ContatoreTabulati c(Tabella(), o);
    for (auto _ : state) benchmark::DoNotOptimize(c.Conta(Tabella().Fine));
}
BENCHMARK(VarianteTabulato)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void TabulatoLiberoQuindicine(benchmark::State& state) {
    ParametriTabulatoLibero p;
    p.Orizzontali = NumeriDellaVoce(10);
    p.Verticali = NumeriDellaVoce(12);
    for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.Fine = Tabella().Fine;
    // The window keeps the indexes of its wheels and group while the archive stays the same.
    const auto ix = IndiciTabulatoLibero(Tabella(), p.Ruote, p.Orizzontali);
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaTabulatoLibero(ix, p));
}
BENCHMARK(TabulatoLiberoQuindicine)->Unit(benchmark::kMillisecond);

void AbbinamentiPercentuale(benchmark::State& state) {
    std::array<bool, 12> ruote{};
    for (int w = 1; w <= 11; ++w) ruote[static_cast<std::size_t>(w)] = true;
    const auto ix = IndiciAbbinamenti(Tabella(), ruote);
    for (auto _ : state) benchmark::DoNotOptimize(ConteggiAbbinamenti(ix, Tabella().Fine, 27, 0));
}
BENCHMARK(AbbinamentiPercentuale)->Unit(benchmark::kMillisecond);

void FileLunghettaScrittoELetto(benchmark::State& state) {
    const auto a = Demo();
    ParametriLunghetta p = Run();
    p.NumeroTabulati = 3;
    const Lunghetta l = GeneraLunghetta(a, Tabella(), p);
    FileLunghetta f;
    f.Sigla = "BA";
    f.Segnalazioni = l.Testi.Segnalazioni;
    f.DataRicerca = "12/05/2007";
    f.Tabulati = "3";
    f.Volte = "27";
    f.PercMinima = "50";
    f.NumeroRuote = "11";
    f.Maschera = "100000000001";
    f.IndiceEstrazione = "100";
    f.Testi = l.Testi;
    f.DataTabulato = "12/05/2007";
    f.Libro = 1;
    const auto file = std::filesystem::temp_directory_path() / "quintara_bench_lunghetta.LZQ";
    for (auto _ : state) {
        common::ScriviFileAtomico(file, TestoFileLunghetta(f));
        std::string testo;
        common::LeggiFileIntero(file, testo);
        benchmark::DoNotOptimize(LeggiFileLunghetta(testo, ModoLettura::Apri, 100000));
    }
    std::filesystem::remove(file);
}
BENCHMARK(FileLunghettaScrittoELetto)->Unit(benchmark::kMillisecond);

} // namespace
