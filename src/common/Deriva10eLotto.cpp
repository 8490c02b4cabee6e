/*
 * Collects distinct numbers by raising flags in a table indexed by the number itself, then reads
 * the table upwards, which yields them in ascending order without a sort.
 */
#include "common/SoloCalcolo.h"
#include "common/Deriva10eLotto.h"

namespace common {

std::int32_t Deriva10eLotto(const RecordEstrazione& r, std::array<std::int32_t, 21>& numeri) {
    const auto& ruote = r.Ruote;
    std::array<bool, 91> presi{};
    int distinti = 0;
    auto segna = [&](std::uint8_t x) {
        if (x >= 1 && x <= 90 && !presi[x]) {
            presi[x] = true;
            ++distinti;
        }
    };
    // Nazionale never takes part.
    for (int ruota = 0; ruota < 10; ++ruota) {
        for (int pos = 0; pos < 2; ++pos) {
            if (ruote[ruota][pos] == 0) return -1;
            segna(ruote[ruota][pos]);
        }
    }
    std::int32_t extra = 0;
    while (distinti < 20) {
        if (extra == 30) return -1;
        // extra also counts duplicates: at 13 it reads wheel index 3, position 3; at 30 the ten
        // wheels' three further positions are used up.
        segna(ruote[extra % 10][2 + extra / 10]);
        ++extra;
    }
    int k = 1;
    for (int x = 1; x <= 90; ++x)
        if (presi[static_cast<std::size_t>(x)]) numeri[static_cast<std::size_t>(k++)] = x;
    return extra;
}

} // namespace common
