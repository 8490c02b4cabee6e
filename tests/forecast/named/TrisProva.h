#pragma once
// Eight January draws of Bari and Cagliari, small enough to work the delays by hand:
//   Bari holds 1 in draws 1 and 6, 2 in draws 1, 4 and 6, never 10, and is silent in draw 3;
//   Cagliari holds 1 in draw 3 only and is silent in draw 5.
#include "ArchiviProva.h"

namespace trisprova {

inline std::vector<common::RecordEstrazione> Otto() {
    using prova::Ruota;
    const Ruota vuota{0, 0, 0, 0, 0}, altri{60, 61, 62, 63, 64};
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021",
                          "14/01/2021", "16/01/2021", "19/01/2021", "21/01/2021"};
    const Ruota bari[] = {{1, 2, 3, 4, 5},      {20, 21, 22, 23, 24}, vuota, {2, 30, 31, 32, 33},
                          {40, 41, 42, 43, 44}, {1, 2, 50, 51, 52},   {40, 41, 42, 43, 44}, {40, 41, 42, 43, 44}};
    const Ruota cagliari[] = {altri, altri, {1, 61, 62, 63, 64}, altri, vuota, altri, altri, altri};
    std::vector<common::RecordEstrazione> a;
    for (int d = 0; d < 8; ++d) a.push_back(prova::Estrazione(date[d], {bari[d], cagliari[d]}));
    return a;
}

} // namespace trisprova
