#pragma once
// Three draws of Bari and Cagliari: 1 on Bari and 6 on Cagliari in every draw, 2 twice on Bari.
#include "ArchiviProva.h"

namespace frequenzeprova {

inline std::vector<common::RecordEstrazione> Tre() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {1, 6, 7, 8, 9}}),
            Estrazione("07/01/2021", {{1, 2, 10, 11, 12}, {2, 6, 13, 14, 15}}),
            Estrazione("09/01/2021", {{1, 20, 21, 22, 23}, {6, 30, 31, 32, 33}})};
}

} // namespace frequenzeprova
