#pragma once
// Bari's six draws of the extended precursor tests: 9 comes out in draws 3, 5 and 6.
#include "ArchiviProva.h"

namespace precursoriprova {

inline std::vector<common::RecordEstrazione> Sei() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}}),  Estrazione("07/01/2021", {{1, 2, 6, 7, 8}}),
            Estrazione("09/01/2021", {{9, 10, 11, 12, 13}}), Estrazione("12/01/2021", {{1, 2, 14, 15, 16}}),
            Estrazione("14/01/2021", {{17, 9, 18, 19, 20}}), Estrazione("16/01/2021", {{1, 21, 22, 23, 9}})};
}

} // namespace precursoriprova
