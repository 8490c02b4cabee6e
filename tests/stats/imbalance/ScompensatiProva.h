#pragma once
// Small Bari archives for the imbalance windows, one draw a day from 1 January 2021.
#include "RitardiProva.h"

#include <vector>

namespace scompensatiprova {

using ritardiprova::Vuota;

// Bari over six draws (draw 3 without numbers). With 2 cycles of 2 draws the stretch is
// draws 3-6; delays from draw 6: 3 and 21-24 0, 1 2 50 60 70 1, 11-14 2, 10 20 30 40 4,
// 4 5 5, every other number 6 (never out).
inline std::vector<common::RecordEstrazione> Archivio() {
    return ritardiprova::Archivio({{{1, 2, 3, 4, 5}},
                                   {{1, 10, 20, 30, 40}},
                                   {Vuota},
                                   {{2, 11, 12, 13, 14}},
                                   {{1, 2, 50, 60, 70}},
                                   {{3, 21, 22, 23, 24}}});
}

} // namespace scompensatiprova
