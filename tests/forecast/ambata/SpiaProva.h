#pragma once
// Four Bari draws for the classic spy search: decina 0 twice in pairs, then decina 2.
#include "ArchiviProva.h"

namespace spiaprova {

inline std::vector<common::RecordEstrazione> Quattro() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{1, 2, 50, 60, 70}}), Estrazione("07/01/2021", {{5, 6, 13, 82, 85}}),
            Estrazione("09/01/2021", {{3, 4, 30, 40, 55}}), Estrazione("12/01/2021", {{21, 22, 31, 41, 51}})};
}

} // namespace spiaprova
