/*
 * Queries the size through an error code, so a failed query answers false instead of throwing a
 * filesystem error.
 */
#include "common/SoloCalcolo.h"
#include "common/DimensioneFile.h"

#include <system_error>

namespace common {

bool DimensioneAmmessa(const std::filesystem::path& percorso, std::uintmax_t massimo) {
    std::error_code ec;
    const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ec);
    return !ec && dimensione <= massimo;
}

} // namespace common
