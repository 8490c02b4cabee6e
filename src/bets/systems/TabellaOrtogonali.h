#pragma once
// The table of the orthogonal systems as shipped with the program (Ortogonali.ini beside
// this file, built in): for each count of numbers the sestine, cinquine and quartine the
// builder's walk forms in full, chosen so that the system takes the fewest schede.
#include "bets/systems/SistemiOrtogonali.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bets {

// The shipped table's bytes, as the file holds them.
std::string_view TabellaOrtogonaliSpedita();

// The row of n of the program folder's table. A folder without a table gets the shipped
// one first, written whole or not at all; when it cannot be written the row comes from
// the shipped table all the same. A table of the folder's own is read as it stands.
std::optional<GruppiDaFormare> CaricaTabellaOrtogonali(const std::filesystem::path& file, int n, std::string& errore);

} // namespace bets
