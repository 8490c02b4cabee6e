#pragma once
// Archives for the table tests: draws given by their Bari numbers, and draws whose 10eLotto
// numbers are a chosen set of twenty.
#include "ArchiviProva.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <string>
#include <vector>

namespace prova {

// A draw with only Bari drawn (all zeros: Bari not drawn either).
inline common::RecordEstrazione Bari(Ruota numeri) {
    common::RecordEstrazione r = Estrazione("01/01/2000");
    for (std::size_t p = 0; p < 5; ++p) r.Ruote[0][p] = static_cast<std::uint8_t>(numeri[p]);
    return r;
}

// A draw whose 10eLotto numbers are these twenty (distinct): the first and second numbers of
// Bari to Venezia in pairs, the other places repeating the first.
inline common::RecordEstrazione Dieci(const std::array<int, 20>& numeri) {
    common::RecordEstrazione r = Estrazione("01/01/2000");
    for (std::size_t w = 0; w < 10; ++w)
        for (std::size_t p = 0; p < 5; ++p)
            r.Ruote[w][p] = static_cast<std::uint8_t>(numeri[2 * w + (p == 1 ? 1 : 0)]);
    return r;
}

inline std::array<int, 20> Consecutivi(int primo) {
    std::array<int, 20> a{};
    for (int i = 0; i < 20; ++i) a[static_cast<std::size_t>(i)] = primo + i;
    return a;
}

} // namespace prova
