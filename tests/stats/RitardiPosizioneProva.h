#pragma once
// A five-day Lotto archive for the delays by draw position (1-5 January 2021, a draw a
// day): Bari and Cagliari carry the cases, Firenze to Venezia always the same five
// numbers, Nazionale drawn only on the last day.
#include "RitardiProva.h"

#include <vector>

namespace ritardiposizioneprova {

inline constexpr prova::Ruota Fisse{81, 82, 83, 84, 85};

// Counted draws back from the 5th with Bari and Cagliari: d5 0, d4 1, d3 2 (Bari has no
// number from position 3: its reading stops there, and the draw counts), d2 3, d1 4;
// every number never seen gets 5.
inline std::vector<common::RecordEstrazione> Archivio() {
    using prova::Ruota;
    auto giorno = [](Ruota ba, Ruota ca, Ruota nz = ritardiprova::Vuota) {
        std::vector<Ruota> r{ba, ca};
        for (int w = 3; w <= 10; ++w) r.push_back(Fisse);
        r.push_back(nz);
        return r;
    };
    return ritardiprova::Archivio({
        giorno({1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}),                                // d1 Friday
        giorno({2, 1, 40, 41, 42}, {11, 12, 13, 14, 15}),                         // d2 Saturday
        giorno({30, 31, 0, 0, 0}, {16, 3, 17, 18, 19}),                           // d3 Sunday
        giorno({50, 51, 52, 53, 54}, {55, 56, 57, 58, 59}),                       // d4 Monday
        giorno({60, 61, 62, 63, 64}, {65, 66, 67, 68, 69}, {70, 71, 72, 73, 74}), // d5 Tuesday
    });
}

} // namespace ritardiposizioneprova
