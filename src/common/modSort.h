#pragma once
// Sorting in ascending order, in place, of the range lo..hi of a list (indexes as the
// caller declared them, often from 1). Texts compare by their character codes.
// A range with hi <= lo is left as it is; bounds outside the list raise error 9.
#include <cstdint>
#include <span>
#include <string>

namespace common {

void OrdinaInteri(std::span<std::int16_t> a, int lo, int hi);
void OrdinaLong(std::span<std::int32_t> a, int lo, int hi);
void OrdinaStringhe(std::span<std::string> a, int lo, int hi);
// The whole list, from its first to its last element.
void OrdinaVettore(std::span<std::int16_t> a);

} // namespace common
