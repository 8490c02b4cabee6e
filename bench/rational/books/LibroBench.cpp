// The SuperEnalotto books over the whole demo archive. Targets: each book calculation (over the
// draws indexed once per archive, as the window keeps them) under 5 ms; the short-term
// tendency under 5 ms; the forecast printout of 100 draws (the book once, then 600 maps of 90
// numbers drawn on the printer's record) under 200 ms before the printer.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/books/ListeLibro.h"
#include "rational/books/StampaLibro.h"
#include "rational/followup/Prodotti.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rational::libri;

common::TabellaEstrazioni TabellaDemo() {
    statsbench::CartellaDemo();
    const auto a = common::ctx().SuperEnalotto.Tutti();
    return common::TabellaSuperEnalotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
}

// The window indexes the draws once per archive, then each run counts.
void Libro(benchmark::State& state, FamigliaLibro f) {
    const SorgenteLibro s(TabellaDemo(), f);
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaLibro(s, {s.Tabella().Fine, 27, 0}));
}
void SorgenteIndicizzata(benchmark::State& state) {
    const auto t = TabellaDemo();
    for (auto _ : state) benchmark::DoNotOptimize(SorgenteLibro(t, FamigliaLibro::Quindicine));
}
BENCHMARK(SorgenteIndicizzata)->Unit(benchmark::kMillisecond);
void LibroQuindicine(benchmark::State& state) { Libro(state, FamigliaLibro::Quindicine); }
void LibroSestine(benchmark::State& state) { Libro(state, FamigliaLibro::SestineLumira); }
BENCHMARK(LibroQuindicine)->Unit(benchmark::kMillisecond);
BENCHMARK(LibroSestine)->Unit(benchmark::kMillisecond);

void ListeDelLibro(benchmark::State& state) {
    const auto t = TabellaDemo();
    const SorgenteLibro s(t, FamigliaLibro::Quindicine);
    const auto l = CalcolaLibro(s, {t.Fine, 27, 0});
    for (auto _ : state) {
        benchmark::DoNotOptimize(RigheTabulato(l));
        benchmark::DoNotOptimize(RigheAmbata(l, 7, "12/12/2026"));
        benchmark::DoNotOptimize(RigheAmbo(l, "12/12/2026"));
        benchmark::DoNotOptimize(RigheRichiami(l, 70, "12/12/2026"));
    }
}
BENCHMARK(ListeDelLibro)->Unit(benchmark::kMillisecond);

void Tendenza(benchmark::State& state) {
    const auto t = TabellaDemo();
    const SorgenteLibro s(t, FamigliaLibro::Quindicine);
    const auto l = CalcolaLibro(s, {t.Fine, 27, 0});
    rational::seguito::OpzioniTendenza o;
    o.Soglia = 10;
    o.Laterali = true;
    o.Estratti = 6;
    o.Sommario = common::TipoGruppi::Quindicina;
    for (auto _ : state)
        benchmark::DoNotOptimize(rational::seguito::TendenzaBreve(l.Primi, t, 1, t.Fine, o, [](std::int32_t) { return std::string("01/01/2020"); }));
}
BENCHMARK(Tendenza)->Unit(benchmark::kMillisecond);

void PrevisioniCentoEstrazioni(benchmark::State& state) {
    const SorgenteLibro s(TabellaDemo(), FamigliaLibro::Quindicine);
    const auto& t = s.Tabella();
    for (auto _ : state) {
        const auto l = CalcolaLibro(s, {t.Fine - 100, 27, 0});
        std::vector<EstrazioneStampata> estrazioni;
        for (std::int32_t d = t.Fine - 99; d <= t.Fine; ++d) {
            EstrazioneStampata e{"01/01/20", {}};
            for (std::size_t p = 0; p < 6; ++p) e.Numeri[p] = t.Ruota(d, 1)[p];
            estrazioni.push_back(e);
        }
        ui::Printer p;
        StampaPrevisioni(p, l, estrazioni, 70, {});
        benchmark::DoNotOptimize(p.Page());
        p.KillDoc();
    }
}
BENCHMARK(PrevisioniCentoEstrazioni)->Unit(benchmark::kMillisecond);

} // namespace
