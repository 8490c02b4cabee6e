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

// The 10eLotto table worked by hand: A = 1-20 repeated primi times, a draw that can't be
// derived, B = 1-10 and 21-30 (striking 1-10 of A), C = 11 and 31-49 (striking 11).
struct ArchivioDieci {
    std::array<int, 20> B{}, C = Consecutivi(30);
    std::vector<common::RecordEstrazione> a;
    explicit ArchivioDieci(std::size_t primi) : a(primi, Dieci(Consecutivi(1))) {
        for (int i = 0; i < 10; ++i) {
            B[static_cast<std::size_t>(i)] = i + 1;
            B[static_cast<std::size_t>(10 + i)] = 21 + i;
        }
        C[0] = 11;
        a.push_back(EstrazioneUguale("01/01/2000", {1, 2, 3, 4, 5}));
        a.push_back(Dieci(B));
        a.push_back(Dieci(C));
    }
};

} // namespace prova
