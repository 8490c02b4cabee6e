#pragma once
// One group of a tabulato as the single-wheel windows show it: a 10 by 10 grid of percentages with
// the highest values of each row or column highlighted, and the signalled numbers of a row.
#include "rational/followup/Prodotti.h"
#include "rational/followup/Seguito.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rational::grouptabulato {

// A group's 10 by 10 grid: member k heads column k and row k, cell (k, l) the percentage of
// (member k, member l) as plain digits; the highest nonzero values of each row (or each column)
// are highlighted, ties included. Cells and headings beyond the members stay empty.
struct GrigliaGruppo {
    std::vector<int> Membri;
    std::vector<std::string> Celle;   // [10 * row + column]
    std::vector<bool> Evidenziate;    // [10 * row + column]
    seguito::Griglia Valori() const;  // for the sums and the probable pairings
    std::vector<std::int32_t> Percentuali;
};
GrigliaGruppo GrigliaDelGruppo(std::span<const std::int32_t> tabella, const seguito::Gruppi& famiglia, int etichetta,
                               bool verticale);

// The numbers of row r that are highlighted, left to right, at most six: the signalled numbers of
// the same-seat panel.
std::vector<int> NumeriSegnalati(const GrigliaGruppo& g, int riga);

} // namespace rational::grouptabulato
