// The terzine list sorted by each of its columns, up and down, as clicks sort it: the order must
// be the shown texts' own, sorted plainly (stably, without case), for every analysis, its
// tied rows over several groups, closed delays and running ones, the rows of a minimum total.
#include "ArchiviProva.h"
#include "SceltaProva.h"

#include "stats/searches/ElencoTerzine.h"
#include "ui/App.h"
#include "ui/Form.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <numeric>

using sceltaprova::Ruote;
using stats::AnalisiTerzine;

namespace {

class OrdineTerzine : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        finestra = &ui::app().Adopt(std::make_unique<ui::Form>("frmOrdineTerzine"));
    }
    ui::Form* finestra = nullptr;

    // The rows of the search in the list; each column sorted up and down in turn, the list's
    // order against the texts it showed sorted from the order before.
    void OrdinaComeITesti(const stats::RisultatoTerzineAmbo& r, const std::string& dove) {
        ui::ListView lista(*finestra, "Lista");
        for (int c = 0; c < 6; ++c) lista.AddColumn("c" + std::to_string(c));
        stats::ElencoTerzine elenco;
        elenco.Mostra(lista, r);
        const auto n = static_cast<std::size_t>(lista.Count());
        ASSERT_GT(n, 0u) << dove;
        std::array<std::vector<std::string>, 6> testi;
        for (auto& t : testi) t.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t c = 0; c < 6; ++c) {
                std::string t = lista.CellText(static_cast<int>(i) + 1, static_cast<int>(c));
                for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                testi[c][i] = std::move(t);
            }
        std::vector<std::uint32_t> ordine(n);
        std::iota(ordine.begin(), ordine.end(), 0u);
        for (int c : {0, 1, 2, 3, 4, 5, 5, 3, 0}) {
            const bool giu = lista.Sorted() && lista.SortKey() == c && lista.SortOrder() == 0;
            lista.SetSortKey(c);
            lista.SetSortOrder(giu ? 1 : 0);
            lista.SetSorted(true);
            const std::vector<std::string>& t = testi[static_cast<std::size_t>(c)];
            std::stable_sort(ordine.begin(), ordine.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return giu ? t[b] < t[a] : t[a] < t[b]; });
            for (std::size_t i = 0; i < n; ++i)
                if (static_cast<std::uint32_t>(lista.SourceRow(static_cast<int>(i) + 1) - 1) != ordine[i]) {
                    ADD_FAILURE() << dove << " column " << c << (giu ? " down" : " up") << ", row " << i + 1 << ": "
                                  << t[static_cast<std::size_t>(lista.SourceRow(static_cast<int>(i) + 1) - 1)]
                                  << " where " << t[ordine[i]];
                    return;
                }
        }
    }
};

stats::ParametriTerzineAmbo Parametri(AnalisiTerzine analisi, int insieme, std::array<bool, 12> ruote,
                                      std::int32_t inizio, std::int32_t fine) {
    stats::ParametriTerzineAmbo p;
    p.Analisi = analisi;
    p.Contemporanee = insieme;
    p.Ruote = ruote;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    return p;
}

TEST_F(OrdineTerzine, EveryColumnOfEveryAnalysisSortsAsItsShownTexts) {
    auto arch = prova::ArchivioCasuale(1800, "05/01/2001", 23);
    // Cagliari missing from the last draw: its groups tie other triples than Bari's.
    std::fill(std::begin(arch.back().Ruote[1]), std::end(arch.back().Ruote[1]), 0);
    const auto fine = static_cast<std::int32_t>(arch.size());
    struct Caso {
        AnalisiTerzine analisi;
        int insieme;
        std::array<bool, 12> ruote;
        std::int32_t inizio, soglia;
    };
    const Caso casi[] = {
        // Over the last draw nearly every triple ties, running; over the whole archive a few
        // closed and running, their dates each their own.
        {AnalisiTerzine::RitardoRelativo, 1, Ruote({1, 2}), fine, 0},
        {AnalisiTerzine::RitardoRelativo, 1, Ruote({1, 2, 3, 4, 5, 6}), 1, 0},
        {AnalisiTerzine::RitardoRelativo, 2, Ruote({1, 2, 3}), 1, 0},
        // The least frequent over the last draw, on two wheels: more tied rows than triples.
        {AnalisiTerzine::MenoFrequente, 1, Ruote({1, 3}), fine, 0},
        {AnalisiTerzine::PiuFrequente, 2, Ruote({1, 2, 3}), fine - 20, 0},
        {AnalisiTerzine::PiuFrequente, 1, Ruote({1, 2, 3, 4, 5, 6, 7, 8}), 1, 0},
        {AnalisiTerzine::RitardoTotale, 1, Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 1, 0},
        {AnalisiTerzine::RitardoTotale, 2, Ruote({1, 2, 3, 4}), 1, 0},
        // A minimum total: thousands of triples of every group, each with its wheels' delays and
        // frequencies, many of them alike from group to group; and one that some groups' triples
        // do not reach.
        {AnalisiTerzine::RitardoTotale, 2, Ruote({1, 2, 3}), fine - 299, 500},
        {AnalisiTerzine::RitardoTotale, 3, Ruote({1, 2, 3, 4}), 1, 1500},
        {AnalisiTerzine::RitardoTotale, 3, Ruote({1, 2, 3, 4}), 1, 2250},
    };
    for (const Caso& c : casi) {
        auto p = Parametri(c.analisi, c.insieme, c.ruote, c.inizio, fine);
        p.SogliaMinima = c.soglia;
        OrdinaComeITesti(stats::CercaTerzine(arch, p), "analysis " + std::to_string(static_cast<int>(c.analisi)) +
                                                           " by " + std::to_string(c.insieme) + " from " +
                                                           std::to_string(c.inizio));
    }
}

} // namespace
