/*
 * Searches the grid of 55 numbers for single numbers and for pairs with a given sum or distance,
 * and adds up its rows. The two searches return one mark per box and add to the caller's counters
 * without clearing them.
 */
#include "archive/browser/RicercheConsulta.h"

#include "archive/browser/SommeDistanze.h"

#include <cstdlib>

namespace archive {

const std::array<CoppiaColori, 6> ColoriRicerca{{
    {0x000000, 0x00FFFF}, {0x0000C0, 0x00FFFF}, {0xFF0000, 0x00FFFF},
    {0x008000, 0x00FFFF}, {0x00FFFF, 0x000000}, {0xFFC0C0, 0x000000},
}};

// The range check protects both tables of 91 entries. Zero is a valid index, so setting cercati[0]
// also marks the empty boxes.
std::array<bool, 55> TrovaNumeri(const GrigliaConsulta& griglia, const std::array<bool, 91>& cercati,
                                 std::array<std::int32_t, 91>& conteggi) {
    std::array<bool, 55> trovato{};
    for (std::size_t i = 0; i < 55; ++i) {
        const int n = griglia[i];
        if (n < 0 || n > 90 || !cercati[static_cast<std::size_t>(n)]) continue;
        trovato[i] = true;
        ++conteggi[static_cast<std::size_t>(n)];
    }
    return trovato;
}

std::array<int, 55> TrovaCoppie(const GrigliaConsulta& griglia, const std::array<int, 6>& cercati, bool distanze,
                                bool fuori90, std::array<std::int32_t, 6>& totali) {
    std::array<int, 55> slot;
    slot.fill(-1);
    for (std::size_t r = 0; r < 11; ++r)
        for (std::size_t i = 0; i < 6; ++i) {
            if (cercati[i] <= 0) continue;
            for (const auto& cp : CoppiePosizioni) {
                const std::size_t a = 5 * r + static_cast<std::size_t>(cp.p - 1);
                const std::size_t b = 5 * r + static_cast<std::size_t>(cp.q - 1);
                int v = distanze ? std::abs(griglia[a] - griglia[b]) : griglia[a] + griglia[b];
                if (!distanze && fuori90 && v > 90) v -= 90;
                if (v != cercati[i]) continue;
                // A box shared by two pairs keeps the higher slot, though both totals grow. In 10,
                // 20, 30 with sums 30 and 50 sought, 20 ends in slot 1.
                slot[a] = slot[b] = static_cast<int>(i);
                ++totali[i];
            }
        }
    return slot;
}

std::array<int, 11> SommeRighe(const GrigliaConsulta& griglia) {
    std::array<int, 11> somme{};
    for (std::size_t r = 0; r < 11; ++r) {
        int s = 0;
        for (std::size_t p = 0; p < 5; ++p) {
            s += griglia[5 * r + p];
            // Reducing at each step makes one subtraction enough: 80 + 25 becomes 15, while
            // exactly 90 stays 90.
            if (s > 90) s -= 90;
        }
        somme[r] = s;
    }
    return somme;
}

} // namespace archive
