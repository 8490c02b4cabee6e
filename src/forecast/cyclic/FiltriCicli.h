#pragma once
// The filters over the rows a cyclic frequency list shows: rows holding a number, rows with
// two outings in the most cycles, and the greedy cover of every cycle by the fewest rows.
// Rows are given in list order; each answer says, row by row, whether the row stays.
#include <cstdint>
#include <string>
#include <vector>

namespace forecast::cicliche {

// Rows whose text holds number a (mantieni) or does not hold it (!mantieni). The numbers
// of a text are split at the separator row 1 shows: "-", else ".", else none.
std::vector<bool> FiltroCapo(const std::vector<std::string>& testi, int a, bool mantieni);

// At most k rows, taken by how many cycles hold two outings or more, most first, list order
// among equals; rows with no such cycle never stay.
std::vector<bool> DuePresenzeCiclo(const std::vector<std::vector<std::int32_t>>& cicli, int k);

struct Copertura {
    std::vector<bool> Scelte;
    int Coperti = 0;
};
// The row covering most cycles, then up to four rows each adding most uncovered cycles,
// then any row that adds a cycle still missing, in list order, until all are covered. A list
// in which no row came out at all keeps every row and covers nothing.
Copertura CoperturaTotale(const std::vector<std::vector<std::int32_t>>& cicli);

} // namespace forecast::cicliche
