#pragma once
// Eight draws of Bari worked by hand for the forecast from frequencies, delays and precursors:
//   1: 1 2 10 11 12   2: 20..24   3: 3 10 30 31 32   4: 1 10 40 41 42
//   5: silent         6: 2 11 50 51 52   7: 10 3 60 61 62   8: 1 2 11 70 71
#include "ArchiviProva.h"

namespace vantesiprova {

inline std::vector<common::RecordEstrazione> Otto() {
    using prova::Ruota;
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021",
                          "14/01/2021", "16/01/2021", "19/01/2021", "21/01/2021"};
    const Ruota bari[] = {{1, 2, 10, 11, 12},  {20, 21, 22, 23, 24}, {3, 10, 30, 31, 32}, {1, 10, 40, 41, 42},
                          {0, 0, 0, 0, 0},     {2, 11, 50, 51, 52},  {10, 3, 60, 61, 62}, {1, 2, 11, 70, 71}};
    std::vector<common::RecordEstrazione> a;
    for (int d = 0; d < 8; ++d) a.push_back(prova::Estrazione(date[d], {bari[d]}));
    return a;
}

} // namespace vantesiprova
