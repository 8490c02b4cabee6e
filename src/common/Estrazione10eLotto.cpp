/*
 * Marks the numbers taken in a table indexed by value, so duplicates count once and the final scan
 * yields them already sorted.
 */
#include "common/Estrazione10eLotto.h"

namespace common {

std::int32_t Deriva10eLotto(const RecordEstrazione& rec, std::array<std::uint8_t, 20>& numeri) {
    std::array<bool, 91> presi{};
    int distinti = 0;
    auto segna = [&](std::uint8_t x) {
        if (x >= 1 && x <= 90 && !presi[x]) {
            presi[x] = true;
            ++distinti;
        }
    };
    for (int ruota = 0; ruota < 10; ++ruota) {
        for (int pos = 0; pos < 2; ++pos) {
            if (rec.Ruote[ruota][pos] == 0) return -1;
            segna(rec.Ruote[ruota][pos]);
        }
    }
    std::int32_t extra = 0;
    while (distinti < 20) {
        if (extra == 30) return -1;
        // The remainder picks the wheel and the quotient the column: extra 13 reads wheel 3, index
        // 3.
        segna(rec.Ruote[extra % 10][2 + extra / 10]);
        ++extra;
    }
    std::size_t k = 0;
    // Exactly twenty are marked here, as each segna call adds at most one, so k stays within
    // numeri.
    for (std::uint8_t x = 1; x <= 90; ++x)
        if (presi[x]) numeri[k++] = x;
    return extra;
}

} // namespace common
