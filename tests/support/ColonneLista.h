#pragma once
// Tests read a list's cells by the heading the user sees over the column, so a column added
// or moved in a window makes a test fail loudly instead of comparing the wrong numbers.
#include "ui/ListView.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

// The column headed `titolo`; `volta` picks the n-th such heading (from 1) where a list
// repeats one. Throws when there is none, so a renamed heading is a failure, not a pass.
inline int Colonna(const ui::ListView& lista, std::string_view titolo, int volta = 1) {
    const auto& colonne = lista.ColumnHeaders();
    for (std::size_t c = 0; c < colonne.size(); ++c)
        if (colonne[c].Text == titolo && --volta == 0) return int(c);
    throw std::out_of_range(lista.Name() + " has no column headed \"" + std::string(titolo) + "\"");
}

// The text of row `riga` (from 1) under the column headed `titolo`.
inline std::string Cella(const ui::ListView& lista, int riga, std::string_view titolo, int volta = 1) {
    return lista.CellText(riga, Colonna(lista, titolo, volta));
}

} // namespace testsupport
