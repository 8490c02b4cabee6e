/*
 * Pairs each number of a list with the numbers next to the others, leaving out neighbours that are
 * themselves in the list.
 */
#include "common/SoloCalcolo.h"
#include "common/mAmbetto.h"

#include <algorithm>

namespace common {

TabellaAmbetti GeneraAmbetti(std::span<const std::int16_t> numeri, std::int16_t quanti) {
    TabellaAmbetti tabella(1, {0, 0});
    const int ultimo = static_cast<int>(numeri.size()) - 1;
    // Element 0 is not a number, so a span of 6 offers 5.
    int count = quanti <= 0 ? ultimo : std::min<int>(quanti, ultimo);
    if (count < 2) return tabella;
    auto nellaLista = [&](int x) {
        for (int k = 1; k <= count; ++k)
            if (numeri[static_cast<std::size_t>(k)] == x) return true;
        return false;
    };
    auto aggiungi = [&](int a, int b) {
        tabella.push_back({static_cast<std::int16_t>(std::min(a, b)), static_cast<std::int16_t>(std::max(a, b))});
    };
    for (int i = 1; i <= count; ++i) {
        for (int j = 1; j <= count; ++j) {
            if (j == i) continue;
            int x = numeri[static_cast<std::size_t>(j)] - 1;
            if (x < 1) x = 90;
            // With 10, 11 and 50, number 10 skips neighbour 10 of 11 and gets 12, 49 and 51. This
            // also keeps a number from being paired with itself.
            if (!nellaLista(x)) aggiungi(numeri[static_cast<std::size_t>(i)], x);
            int y = numeri[static_cast<std::size_t>(j)] + 1;
            if (y > 90) y = 1;
            if (!nellaLista(y)) aggiungi(numeri[static_cast<std::size_t>(i)], y);
        }
    }
    return tabella;
}

} // namespace common
