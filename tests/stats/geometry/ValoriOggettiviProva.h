#pragma once
// Five Lotto draws (1-5 January 2021) for the objective values: Cagliari has its own
// numbers, every other wheel the Bari ones; Bari's third draw lacks position 3.
#include "RitardiProva.h"

#include <vector>

namespace valorioggettiviprova {

// Counted draws back from the 5th, all positions: Bari-like wheels d5 0, d4 1, d3 2 (10
// and 11 are read before the gap, the draw is not counted), d2 2, d1 3; Cagliari d5 0 to d1 4.
inline std::vector<common::RecordEstrazione> Archivio() {
    using prova::Ruota;
    auto giorno = [](Ruota ba, Ruota ca) {
        std::vector<Ruota> r{ba, ca};
        for (int w = 3; w <= 11; ++w) r.push_back(ba);
        return r;
    };
    return ritardiprova::Archivio({
        giorno({1, 2, 3, 4, 5}, {1, 30, 31, 32, 33}),
        giorno({6, 1, 7, 8, 9}, {34, 35, 36, 37, 38}),
        giorno({10, 11, 0, 0, 0}, {39, 40, 41, 42, 43}),
        giorno({12, 13, 14, 15, 16}, {44, 45, 46, 47, 48}),
        giorno({17, 18, 19, 20, 21}, {49, 50, 51, 52, 53}),
    });
}

} // namespace valorioggettiviprova
