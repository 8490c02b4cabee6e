#pragma once
// The small archive of the number search tests: Bari and Cagliari only; 5 and 12 come out
// together on Bari in the first draw, 12 alone on Cagliari in the fourth, and in the
// fifth 5 on Bari and 12 on Cagliari.
#include "ArchiviProva.h"

#include <vector>

namespace ricercaprova {

inline std::vector<common::RecordEstrazione> ArchivioCinqueDodici() {
    using prova::Estrazione;
    return {
        Estrazione("05/01/2021", {{5, 12, 30, 40, 50}, {1, 2, 3, 4, 6}}),
        Estrazione("07/01/2021", {{1, 2, 3, 4, 6}, {7, 8, 9, 10, 11}}),
        Estrazione("09/01/2021", {{1, 2, 3, 4, 6}, {7, 8, 9, 10, 11}}),
        Estrazione("12/01/2021", {{1, 2, 3, 4, 6}, {12, 8, 9, 10, 11}}),
        Estrazione("14/01/2021", {{1, 2, 5, 4, 6}, {7, 8, 9, 10, 12}}),
        Estrazione("16/01/2021", {{1, 2, 3, 4, 6}, {7, 8, 9, 10, 11}}),
    };
}

} // namespace ricercaprova
