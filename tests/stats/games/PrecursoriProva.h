#pragma once
// The five Bari draws the precursor tests work by hand.
#include "ArchiviProva.h"

namespace precursoriprova {

inline std::vector<common::RecordEstrazione> Cinque() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}}), Estrazione("07/01/2021", {{6, 7, 8, 9, 10}}),
            Estrazione("09/01/2021", {{1, 11, 12, 13, 14}}), Estrazione("12/01/2021", {{2, 6, 15, 16, 17}}),
            Estrazione("14/01/2021", {{1, 7, 20, 21, 22}})};
}

} // namespace precursoriprova
