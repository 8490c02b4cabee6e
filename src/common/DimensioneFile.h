#pragma once
// The size of a file on disk, told before it is read: a file grown beyond what its format can
// hold (or a sparse one of many gigabytes) is refused without costing time or memory.
#include <cstdint>
#include <filesystem>

namespace common {

// Whether the file at percorso is at most massimo bytes long; false when it is larger or its
// size can't be read (missing, a folder, no permission).
bool DimensioneAmmessa(const std::filesystem::path& percorso, std::uintmax_t massimo);

} // namespace common
