#pragma once
// A small Lotto archive for the ambi of one cadenza, shared by the calculation and its window.
#include "ArchiviProva.h"

#include <vector>

namespace ambiprova {

// Bari: six ambi of the cadenza 3 in draw 1, 43-53 in draw 2, 63-73 in draws 3 and 4.
inline std::vector<common::RecordEstrazione> Cadenza3() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{3, 13, 23, 33, 1}}), Estrazione("07/01/2021", {{43, 53, 2, 4, 5}}),
            Estrazione("09/01/2021", {{63, 73, 6, 7, 8}}), Estrazione("12/01/2021", {{9, 10, 11, 63, 73}})};
}

} // namespace ambiprova
