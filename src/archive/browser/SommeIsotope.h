#pragma once
// Equal isotopic sums or distances over thirty draws: the same pair of positions giving
// the same value in two draws, each coincidence with a colour pair of its own.
#include <array>
#include <cstdint>
#include <vector>

namespace archive {

inline constexpr int ColoriIsotopi = 25;
extern const std::array<std::int32_t, ColoriIsotopi> ColoriSfondoIsotopi;
extern const std::array<std::int32_t, ColoriIsotopi> ColoriTestoIsotopi;

enum class Confronto { Nessuno = 0, Somme = 1, Distanze = 2 };

// Sums folded into 1..90; distances are the plain difference, 0..89, never folded.
int ValoreIsotopo(Confronto tipo, int a, int b);

// For each row of five numbers (a 0 is a missing number) the colour index 0..24 of each
// cell, or -1 when uncoloured. A cell is coloured at most once.
std::vector<std::array<int, 5>> EvidenziaIsotopi(const std::vector<std::array<int, 5>>& righe, Confronto tipo);

} // namespace archive
