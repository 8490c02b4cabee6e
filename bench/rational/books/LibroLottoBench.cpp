// The Lotto quindicine tabulati and books of one wheel over the whole demo archive (Bari, N = 27),
// and the tabulati by decina and by Lumira sestina of one wheel (with the decine forecast printout). Targets: each
// calculation (over the draws indexed once per archive and wheel, as the windows keep them) under 5 ms; each tendency
// under 5 ms; the forecast printout of 99 draws (the book once, then a map of 90 numbers per drawn number on the
// printer's record) under 200 ms.
#include "StatsDemo.h"

#include "common/Context.h"
#include "rational/books/ListeLibro.h"
#include "rational/books/StampaLibro.h"
#include "rational/followup/Prodotti.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rational::libri;

common::TabellaEstrazioni TabellaLottoDemo() {
    statsbench::CartellaDemo();
    const auto a = common::ctx().Estrazioni.Tutti();
    return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
}

void SorgenteRuota(benchmark::State& state) {
    const auto t = TabellaLottoDemo();
    for (auto _ : state) benchmark::DoNotOptimize(SorgenteLibro(t, 1, FamigliaLibro::Quindicine, RegolaLibro::Gruppo));
}
BENCHMARK(SorgenteRuota)->Unit(benchmark::kMillisecond);

void TabulatoRuota(benchmark::State& state, RegolaLibro r, bool libro) {
    const SorgenteLibro s(TabellaLottoDemo(), 1, FamigliaLibro::Quindicine, r);
    for (auto _ : state) {
        if (libro) benchmark::DoNotOptimize(CalcolaLibro(s, {s.Tabella().Fine, 27, 0}));
        else benchmark::DoNotOptimize(CalcolaTabulatoQuindicine(s, {s.Tabella().Fine, 27, 0}));
    }
}
void LottoLibro(benchmark::State& state) { TabulatoRuota(state, RegolaLibro::DecineDellaQuindicina, false); }
void LottoQuindicine(benchmark::State& state) { TabulatoRuota(state, RegolaLibro::Gruppo, false); }
void LottoLibroCompleto(benchmark::State& state) { TabulatoRuota(state, RegolaLibro::DecineDellaQuindicina, true); }
void LottoQuindicineComplete(benchmark::State& state) { TabulatoRuota(state, RegolaLibro::Gruppo, true); }
BENCHMARK(LottoLibro)->Unit(benchmark::kMillisecond);
BENCHMARK(LottoQuindicine)->Unit(benchmark::kMillisecond);
BENCHMARK(LottoLibroCompleto)->Unit(benchmark::kMillisecond);
BENCHMARK(LottoQuindicineComplete)->Unit(benchmark::kMillisecond);

// The tabulati of the 90 numbers against the nine decine and the fifteen Lumira sestine of one wheel.
void LottoGruppi(benchmark::State& state, FamigliaLibro f) {
    const SorgenteLibro s(TabellaLottoDemo(), 1, f, RegolaLibro::Gruppo);
    for (auto _ : state) benchmark::DoNotOptimize(CalcolaLibro(s, {s.Tabella().Fine, 27, 0}));
}
void LottoDecineComplete(benchmark::State& state) { LottoGruppi(state, FamigliaLibro::Decine); }
void LottoSestineComplete(benchmark::State& state) { LottoGruppi(state, FamigliaLibro::SestineLumira); }
BENCHMARK(LottoDecineComplete)->Unit(benchmark::kMillisecond);
BENCHMARK(LottoSestineComplete)->Unit(benchmark::kMillisecond);

void TendenzaRuota(benchmark::State& state, bool unaRuota) {
    const SorgenteLibro s(TabellaLottoDemo(), 1, FamigliaLibro::Quindicine, RegolaLibro::DecineDellaQuindicina);
    const auto& t = s.Tabella();
    const auto l = unaRuota ? CalcolaTabulatoQuindicine(s, {t.Fine, 27, 0}) : CalcolaLibro(s, {t.Fine, 27, 0});
    rational::seguito::OpzioniTendenza o;
    o.Soglia = 10;
    o.Laterali = true;
    o.SoloDecina = unaRuota;
    o.GruppoProprio = common::TipoGruppi::Quindicina;
    o.GruppoLaterali = unaRuota ? common::TipoGruppi::Quindicina : common::TipoGruppi::DecinaNaturale;
    o.Sommario = common::TipoGruppi::Quindicina;
    o.PrimaDelSecondo = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(rational::seguito::TendenzaBreve(
            l.Primi, t, 1, t.Fine, o, [](std::int32_t) { return std::string("01/01/2020"); }));
}
void TendenzaUnaRuota(benchmark::State& state) { TendenzaRuota(state, true); }
void TendenzaNovanta(benchmark::State& state) { TendenzaRuota(state, false); }
BENCHMARK(TendenzaUnaRuota)->Unit(benchmark::kMillisecond);
BENCHMARK(TendenzaNovanta)->Unit(benchmark::kMillisecond);

void PrevisioniNovantanove(benchmark::State& state, FamigliaLibro f) {
    const SorgenteLibro s(TabellaLottoDemo(), 1, f,
                          f == FamigliaLibro::Quindicine ? RegolaLibro::DecineDellaQuindicina : RegolaLibro::Gruppo);
    const auto& t = s.Tabella();
    for (auto _ : state) {
        const auto l = CalcolaLibro(s, {t.Fine - 99, 27, 0});
        std::vector<EstrazioneStampata> estrazioni;
        for (std::int32_t d = t.Fine - 98; d <= t.Fine; ++d) {
            EstrazioneStampata e{"01/01/20", {}, 5};
            for (std::size_t p = 0; p < 5; ++p) e.Numeri[p] = t.Ruota(d, 1)[p];
            estrazioni.push_back(e);
        }
        ui::Printer p;
        StampaPrevisioni(p, l, estrazioni, 70, {}, {"Bari      ", false});
        benchmark::DoNotOptimize(p.Page());
        p.KillDoc();
    }
}
void PrevisioniNovantanoveEstrazioni(benchmark::State& state) {
    PrevisioniNovantanove(state, FamigliaLibro::Quindicine);
}
void PrevisioniNovantanoveDecine(benchmark::State& state) { PrevisioniNovantanove(state, FamigliaLibro::Decine); }
BENCHMARK(PrevisioniNovantanoveEstrazioni)->Unit(benchmark::kMillisecond);
BENCHMARK(PrevisioniNovantanoveDecine)->Unit(benchmark::kMillisecond);

} // namespace
