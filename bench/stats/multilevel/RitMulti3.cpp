// The multilevel delays window's outputs at their largest: ten pooled lists of all 117,480
// groups of three numbers, read cell by cell as the window's lists give them, written to
// the text report and laid out as printed pages.
#include "stats/multilevel/RitardiMultilivello.h"
#include "stats/multilevel/StampaRitardiMultilivello.h"
#include "vb/vb.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds an artificial result without reading any archive, so the output benchmarks depend neither
// on the demo data nor on the search.
std::shared_ptr<const stats::RisultatoMultilivello> Terzine() {
    auto r = std::make_shared<stats::RisultatoMultilivello>();
    r->Combinazioni.push_back({0, 0, 0});
    std::vector<stats::GruppoRitardo> lista;
    int k = 0;
    // Starting each inner loop one above the outer number gives every group once, in ascending
    // order: 90 * 89 * 88 / 6 = 117,480.
    for (int a = 1; a <= 90; ++a)
        for (int b = a + 1; b <= 90; ++b)
            for (int c = b + 1; c <= 90; ++c)
                lista.push_back({{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)},
                                 0, (k++ * 7919) % 1500});
    r->Liste.assign(10, lista);
    return r;
}

stats::ListeMultilivelloMostrate Liste(const std::shared_ptr<const stats::RisultatoMultilivello>& r) {
    stats::ListeMultilivelloMostrate liste;
    for (std::size_t l = 0; l < 10; ++l) {
        liste[l].Livello = std::to_string(l + 1);
        liste[l].Quante = r->Liste[l].size();
        // The callback holds its own copy of the shared pointer, which keeps the groups alive
        // after the caller's temporary from Terzine() is gone. Cells are formatted only when read,
        // so that cost falls wherever the reader runs.
        liste[l].Leggi = [r, l](std::size_t i) -> stats::ListaMultilivelloMostrata::Cella3 {
            const auto& g = r->Liste[l][i];
            return {stats::TestoGruppo(g), "Tutte sel.", vb::FormatText(std::to_string(g.Ritardo), "@@@@")};
        };
    }
    return liste;
}

common::IntestazioneAnalisi Intestazione() {
    common::IntestazioneAnalisi t;
    t.DataFine = "31/12/2020";
    t.Tutte = true;
    t.Restrizioni = "     Non sono state applicate restrizioni nella ricerca";
    return t;
}

void RitMulti3_RapportoTerzineTutte(benchmark::State& state) {
    // The groups are built once, outside the timing.
    const auto liste = Liste(Terzine());
    for (auto _ : state) {
        auto righe = stats::RapportoRitardiMultilivello(Intestazione(), liste, "01/01/2021 - 00:00:00");
        benchmark::DoNotOptimize(righe);
    }
}

void RitMulti3_PagineTerzineTutte(benchmark::State& state) {
    const auto liste = Liste(Terzine());
    for (auto _ : state) {
        std::size_t righe = 0;
        for (std::size_t b = 0; b < stats::BlocchiMultilivello; ++b)
            righe += stats::TestataRitardiMultilivello(Intestazione(), liste, b, "01/01/2021 - 00:00:00", 1).size() +
                     stats::RigheBloccoMultilivello(liste, b).size();
        benchmark::DoNotOptimize(righe);
    }
}

BENCHMARK(RitMulti3_RapportoTerzineTutte)->Unit(benchmark::kMillisecond);
BENCHMARK(RitMulti3_PagineTerzineTutte)->Unit(benchmark::kMillisecond);

} // namespace
