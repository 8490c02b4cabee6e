#pragma once
// The check of SuperEnalotto bets against one draw: the categories each bet hits.
// No prize amounts: the categories only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bets {

// One SuperEnalotto bet as the check reads it: the numbers of each panel (0 = empty place
// left out) and the superstars (0 = none).
struct GiocataSuper {
    std::vector<int> PannelloA, PannelloB;
    int SuperstarA = 0, SuperstarB = 0;
};

// "Uno" .. "Sei", "Cinque + 1" when five are out and the jolly is one of the panel's numbers.
std::string Categoria(int colpiti, const std::vector<int>& pannello, std::int32_t jolly);

// The categories the bet hits joined by ", ", panel A first; "" when it hits nothing.
// numeri: entries 0-5 the six numbers, 6 the jolly, 7 the superstar (0 = none).
std::string DescrizioneVincita(const GiocataSuper& giocata, const std::array<std::int32_t, 8>& numeri);

} // namespace bets
