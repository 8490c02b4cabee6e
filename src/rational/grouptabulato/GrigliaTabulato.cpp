/*
 * Cuts one group's percentages out of a wheel's tabulato and marks the peaks of each row or
 * column. GrigliaDelGruppo fills the grid; Valori then repacks it for the follow-up code, and
 * NumeriSegnalati reads the highlights back as numbers. Cells are addressed as 10 * row + column
 * throughout.
 */
#include "common/SoloCalcolo.h"

#include "rational/grouptabulato/GrigliaTabulato.h"

#include <algorithm>

namespace rational::grouptabulato {

seguito::Griglia GrigliaGruppo::Valori() const {
    seguito::Griglia g;
    g.Righe.assign(10, 0);
    g.Colonne.assign(10, 0);
    for (std::size_t k = 0; k < Membri.size() && k < 10; ++k) g.Righe[k] = g.Colonne[k] = Membri[k];
    g.Percentuali = Percentuali;
    return g;
}

GrigliaGruppo GrigliaDelGruppo(std::span<const std::int32_t> tabella, const seguito::Gruppi& famiglia, int etichetta,
                               bool verticale) {
    GrigliaGruppo g;
    g.Celle.assign(100, "");
    g.Evidenziate.assign(100, false);
    g.Percentuali.assign(100, 0);
    const auto it = std::find(famiglia.Etichette.begin(), famiglia.Etichette.end(), etichetta);
    // An unknown label yields a full-size grid of blank cells and no members, so callers can still
    // index all 100 cells.
    if (it == famiglia.Etichette.end()) return g;
    g.Membri = famiglia.Membri[static_cast<std::size_t>(it - famiglia.Etichette.begin())];
    const std::size_t m = std::min<std::size_t>(g.Membri.size(), 10);
    for (std::size_t r = 0; r < m; ++r)
        for (std::size_t c = 0; c < m; ++c) {
            // The table is 91 wide and indexed by the numbers themselves: the pair (3, 12) sits at
            // 3 * 91 + 12 = 285.
            const auto v = tabella[static_cast<std::size_t>(g.Membri[r]) * 91 + static_cast<std::size_t>(g.Membri[c])];
            g.Percentuali[r * 10 + c] = seguito::PercentualeTabulato(v);
            g.Celle[r * 10 + c] = std::to_string(g.Percentuali[r * 10 + c]);
        }
    for (std::size_t a = 0; a < 10; ++a) {
        auto cella = [&](std::size_t b) { return verticale ? b * 10 + a : a * 10 + b; };
        std::int32_t massimo = 0;
        for (std::size_t b = 0; b < 10; ++b) massimo = std::max(massimo, g.Percentuali[cella(b)]);
        // Without this test a line of zeros would equal its own maximum and light up whole.
        if (massimo > 0)
            for (std::size_t b = 0; b < 10; ++b)
                if (g.Percentuali[cella(b)] == massimo) g.Evidenziate[cella(b)] = true;
    }
    return g;
}

std::vector<int> NumeriSegnalati(const GrigliaGruppo& g, int riga) {
    std::vector<int> out;
    if (riga < 0 || riga >= 10) return out;
    for (std::size_t c = 0; c < 10 && out.size() < 6; ++c)
        if (g.Evidenziate[static_cast<std::size_t>(riga) * 10 + c] && c < g.Membri.size()) out.push_back(g.Membri[c]);
    return out;
}

} // namespace rational::grouptabulato
