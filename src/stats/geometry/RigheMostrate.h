#pragma once
// The cell texts of a result list as shown, row by row, for the printouts and text files.
#include "ui/ListView.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

template <std::size_t Colonne>
std::vector<std::array<std::string, Colonne>> RigheMostrate(const ui::ListView& lista) {
    std::vector<std::array<std::string, Colonne>> righe;
    for (int i = 1; i <= lista.Count(); ++i) {
        std::array<std::string, Colonne> riga;
        for (std::size_t k = 0; k < Colonne; ++k) riga[k] = lista.CellText(i, static_cast<int>(k));
        righe.push_back(riga);
    }
    return righe;
}

} // namespace stats
