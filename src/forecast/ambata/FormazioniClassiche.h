#pragma once
// The nine classic formation types of the Lotto numbers (decine, cadenze, figure and the
// rest), their groups by label index 0 to 10, and the member text the group labels show.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forecast {

inline constexpr int NumeroTipiClassici = 9;

// The type names as the type lists show them ("Decina Naturale" ...) and as the outcome
// boxes show them ("Decina naturale" ...).
extern const std::array<const char*, 9> TipiFormazione;
extern const std::array<const char*, 9> NomiFormazioni;

// The groups of type 0 to 8 by label index 0 to 10; an unused index has no members.
using GruppiFormazione = std::array<std::vector<std::int32_t>, 11>;
GruppiFormazione GruppiClassici(int tipo);

// Members joined by ".", each right-aligned in two characters (" 1.11.13").
std::string TestoGruppo(const std::vector<std::int32_t>& membri);
// The members read back: two characters at every third position from the first.
std::vector<std::int32_t> LeggiGruppo(std::string_view testo);

} // namespace forecast
