#pragma once
// Eleven draws of Bari and Cagliari: the same ten numbers but in draw 10, which brings four
// numbers absent for nine draws.
#include "ArchiviProva.h"

namespace fasceprova {

inline std::vector<common::RecordEstrazione> Undici() {
    using prova::Ruota;
    std::vector<common::RecordEstrazione> a;
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021", "14/01/2021", "16/01/2021",
                          "19/01/2021", "21/01/2021", "23/01/2021", "26/01/2021", "28/01/2021"};
    for (int d = 1; d <= 11; ++d) {
        const bool decima = d == 10;
        a.push_back(prova::Estrazione(date[d - 1], {decima ? Ruota{20, 21, 22, 4, 5} : Ruota{1, 2, 3, 4, 5},
                                                    decima ? Ruota{30, 6, 7, 8, 9} : Ruota{6, 7, 8, 9, 10}}));
    }
    return a;
}

} // namespace fasceprova
