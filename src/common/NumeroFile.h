#pragma once
// The one reading of a whole number that a file of the program holds in a field or a line.
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

// Blanks, tabs and zero bytes around it, an optional sign, figures and nothing else, within
// minimo..massimo: the number; anything else (empty, "1a", "1,5", an exponent as in "1d999",
// a number out of range) is none, and the file holding it is damaged. A field is never read
// as the number its text starts with, nor beyond what its reader can hold.
std::optional<std::int32_t> NumeroFile(std::string_view campo, std::int32_t minimo, std::int32_t massimo);

} // namespace common
