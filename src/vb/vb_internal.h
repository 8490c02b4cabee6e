#pragma once
// Helpers shared by the vb sources; not part of the module's interface.
#include <string>
#include <string_view>

namespace vb::detail {

// A non-negative decimal number 0.DIGITS x 10^point: digits without leading or trailing
// zeros (empty for zero). 1234.5 is {"12345", 4}, 0.05 is {"5", -1}.
struct Decimal {
    std::string digits;
    int point = 0;
};

// |value| with 15 significant digits, the precision of the runtime's number texts.
Decimal ToDecimal15(double value);
// Rounds to `decimals` digits after the point: half to even, or half away from zero.
void RoundDecimal(Decimal& d, int decimals, bool halfEven);
// The nearest double; throws vb::Overflow beyond the double range.
double ToDouble(const Decimal& d);
// The runtime's default number text without the sign: up to 15 significant digits, E notation
// below 1E-4 or from 1E+15; "0.5" or ".5" as leadingZero says.
std::string NumberText(double value, bool leadingZero, char decimalPoint);

// Decodes one UTF-8 character at text[pos]: returns its length (1..4) and sets cp, or 0 when
// the bytes there are not a valid, shortest-form UTF-8 character.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp);
void AppendUtf8(std::string& out, char32_t cp);

} // namespace vb::detail
