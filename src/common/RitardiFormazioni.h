#pragma once
// Delays and frequencies of one element of a personal formation over a period of Lotto
// draws, wheel by wheel and for the ten classic wheels together, for the estratto,
// the ambo and the terno. Every draw and all eleven wheels count: no restriction applies.
#include <array>
#include <cstdint>
#include <vector>

namespace common {

struct RitardiElemento {
    // Index 0 is the ten classic wheels together, 1 to 11 Bari to Nazionale.
    std::array<std::int32_t, 12> Estrazioni{}; // draws of the period in which the wheel was drawn
    // By wheel, then by sorte 1 to 3 (element 0 unused).
    std::array<std::array<std::int32_t, 4>, 12> Ultima{};    // Estrazioni at the last hit
    std::array<std::array<std::int32_t, 4>, 12> Massimo{};   // the longest delay between hits
    std::array<std::array<std::int32_t, 4>, 12> Frequenza{}; // combinations of the sorte that came out

    // Draws of the wheel after its last hit of the sorte: all of them when there was none.
    std::int32_t RitardoAttuale(int ruota, int sorte) const {
        return Estrazioni[static_cast<std::size_t>(ruota)] - Ultima[static_cast<std::size_t>(ruota)][static_cast<std::size_t>(sorte)];
    }
};

// A hit is a draw with at least sorte of the numbers on a wheel; draws da to a of the
// Lotto archive, bounded by it.
RitardiElemento CalcolaRitardiElemento(const std::vector<int>& numeri, int sorte, std::int32_t da, std::int32_t a);

} // namespace common
