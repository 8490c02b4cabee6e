#pragma once
// The ambetti of a list of numbers: each number paired with the neighbours (one
// below, one above, in the 90-cycle) of the other numbers of the list.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace common {

// Pairs by column: element 0 is {0, 0} and no pair; elements 1..size()-1 hold one pair
// each, the smaller number first, in the order generated (duplicates kept).
using TabellaAmbetti = std::vector<std::array<std::int16_t, 2>>;

// numbers is read from element 1; count is how many to use, 0 or less meaning all
// (a count beyond the list is cut to it).
TabellaAmbetti GeneraAmbetti(std::span<const std::int16_t> numeri, std::int16_t quanti);

} // namespace common
