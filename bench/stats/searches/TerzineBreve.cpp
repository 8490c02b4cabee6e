// The terzine searches over a short period of the real history, as the window runs them: its
// own wheels (Tutte with Nazionale, eleven), one, two and three at a time, from the last draw
// and the last 18 draws. Over so few draws nearly every triple ties at the extreme: 1,282,820
// rows for one wheel at a time over the last draw, about 6.4 million for two, 19 million for
// three. Timed and measured: the search, the list filled, sorted by the triple and then by
// the wheels, its first rows read each time; the peak memory of the whole is the process's,
// from just before the search.
//
// Held literally, each row as its six texts in the calculation, again in the window's rows and
// again in the list's items, a row cost about 800 bytes: 1.0 GB and 2-2.6 s for one wheel at
// a time, 2.3-4.5 GB and 5-10 s for two, over 6 GB (about 15 GB by the rows) for three. A
// group now holds the set of its tied triples and the texts they share, and the list makes a
// row's text when it is shown; sorting costs the order of the rows and a key each, the keys
// giving way to the rows' places. On this machine (release, loaded): one wheel at a time
// 0.09-0.15 s and 34 MB, two 0.13-0.40 s and 63-74 MB, three 0.32-1.2 s and 127-172 MB (most of
// it the order of 19 million rows and their keys while they are sorted), the same rows. On the
// screen the list's rows cost the Qt table 8 bytes each more (its row heights): three wheels
// over the last draw peak at 367 MB in the program with the sort.
//
// "Ritardo totale" with a minimum total of 1, two and three wheels at a time: nearly every
// triple of every group reaches it, 6.5 million rows for two, 19.4 million for three. Held as
// rows of six texts (about 250 bytes), and again while a group was built, they took 1.6-4.8 GB;
// a group now holds the set of the triples reaching it, and every wheel once its delay and
// frequency by triple (the same in every group holding it): two wheels 0.11-0.23 s and 80-82 MB,
// three 0.47-0.48 s and 180-203 MB. Sorted then by their entries, nearly each its own text, by
// the ranks of their numbers: 0.44-0.57 s and 129-141 MB for two, 1.4-2.5 s and 338-351 MB for
// three (the order of 19 million rows and their keys, twice while the list sorts them).
#include "PiccoMemoria.h"
#include "StoricoReale.h"

#include "stats/searches/ElencoTerzine.h"
#include "ui/App.h"
#include "ui/Form.h"
#include "ui/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <utility>

namespace {

// Args: the analysis (0 relative delay, 1 total delay, 2 least, 3 most frequent), the wheels
// searched together, the last draws searched, the minimum total (0: none).
void TerzineBreve(benchmark::State& state) {
    if (!statsbench::StoricoPresente(state)) return;
    const auto archivio = statsbench::UltimeReali(static_cast<std::size_t>(state.range(2)));
    stats::ParametriTerzineAmbo p;
    p.Periodo.Fine = static_cast<std::int32_t>(archivio.size());
    p.Ruote.fill(true);
    p.Analisi = static_cast<stats::AnalisiTerzine>(state.range(0));
    p.Contemporanee = static_cast<int>(state.range(1));
    p.SogliaMinima = static_cast<std::int32_t>(state.range(3));
    ui::HeadlessPlatform piattaforma;
    ui::app().Reset();
    ui::app().SetPlatform(&piattaforma);
    ui::Form& finestra = ui::app().Adopt(std::make_unique<ui::Form>("frmTerzineBench"));
    double righe = 0, picco = 0, piccoVoci = 0, msVoci = 0;
    for (auto _ : state) {
        auto lista = std::make_unique<ui::ListView>(finestra, "ListView");
        for (int c = 0; c < 6; ++c) lista->AddColumn("c");
        stats::ElencoTerzine elenco;
        statsbench::AzzeraPicco();
        elenco.Mostra(*lista, stats::CercaTerzine(archivio, p));
        // Sorted by the triple, then again by the wheels downwards, as two clicks sort it; the
        // first rows read after each.
        const auto ordina = [&](int colonna, int ordine) {
            lista->SetSortKey(colonna);
            lista->SetSortOrder(ordine);
            lista->SetSorted(true);
            for (int r = 1; r <= std::min(lista->Count(), 40); ++r)
                for (int c = 0; c < 6; ++c) benchmark::DoNotOptimize(lista->CellText(r, c));
        };
        ordina(0, 0);
        ordina(2, 1);
        picco = statsbench::PiccoMB();
        righe = lista->Count();
        // A minimum total's rows then by their entries, nearly each its own text: apart.
        if (p.SogliaMinima > 0) {
            state.PauseTiming();
            const auto da = std::chrono::steady_clock::now();
            ordina(5, 0);
            msVoci = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - da).count();
            piccoVoci = statsbench::PiccoMB();
            state.ResumeTiming();
        }
    }
    if (p.SogliaMinima > 0) {
        state.counters["entries_sort_ms"] = msVoci;
        state.counters["entries_peak_MB"] = piccoVoci;
    }
    state.counters["rows"] = righe;
    state.counters["peak_MB"] = picco;
    // The rows as texts: about 800 bytes each, held three times; a minimum total's six texts
    // about 250 bytes, held twice while its group was built.
    state.counters["literal_MB"] = righe * (p.Analisi == stats::AnalisiTerzine::RitardoTotale ? 500.0 : 800.0) / 1e6;
    ui::app().Reset();
}
BENCHMARK(TerzineBreve)
    ->ArgsProduct({{0, 2}, {1, 2, 3}, {1, 18}, {0}})
    ->ArgsProduct({{1}, {2, 3}, {1, 18}, {1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
