#pragma once
// Bari's ten draws of the ambata forecast tests: 1 every other draw up to draw 7, 2 in
// draws 2 and 6, one new number a draw from 3 to 6, fillers 60 to 89 coming back.
#include "ArchiviProva.h"

namespace ambateprova {

inline std::vector<common::RecordEstrazione> Dieci() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{1, 60, 61, 62, 63}}), Estrazione("07/01/2021", {{2, 64, 65, 66, 67}}),
            Estrazione("09/01/2021", {{1, 68, 69, 70, 71}}), Estrazione("12/01/2021", {{3, 72, 73, 74, 75}}),
            Estrazione("14/01/2021", {{1, 76, 77, 78, 79}}), Estrazione("16/01/2021", {{2, 80, 81, 82, 83}}),
            Estrazione("19/01/2021", {{1, 84, 85, 86, 87}}), Estrazione("21/01/2021", {{4, 88, 89, 60, 61}}),
            Estrazione("23/01/2021", {{5, 62, 63, 64, 65}}), Estrazione("26/01/2021", {{6, 66, 67, 68, 69}})};
}

} // namespace ambateprova
