#pragma once
// Money amounts as fixed-width text with Italian digit grouping, so they line up in the
// lists of the win windows, and the exact count of combinations of n numbers k at a time.
#include <cstdint>
#include <string>

namespace bets {

// The amount at two decimals (halves away from zero): the whole part right-aligned in 10
// characters, with "." between groups of three digits for 4 to 8 digits (9 or more stand
// ungrouped, right-aligned in 13), then "," and the two decimals unless senzaDecimali.
// A negative amount is laid out from its absolute value, with "-" just before its first
// digit. A whole part beyond 32 bits gives the plain "#########0.00" text.
std::string FormattaImporto(double importo, bool senzaDecimali = false);

// C(n, k), exact, with "." between groups of three digits ("4.005", "622.614.630");
// counts under 1000 are plain digits. "Overflow" when k > 999 or n > 99999.
// k of 0 or less gives "1"; k above n gives "0".
std::string CalcolaCombinazioni(std::int32_t k, std::int32_t n);

} // namespace bets
