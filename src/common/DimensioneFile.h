#pragma once
// The size check a reader makes before it reads a file that can grow: a file larger than its
// format can hold is refused by its size on disk, so a huge or sparse file costs neither the
// time nor the memory of reading it.
#include <cstdint>
#include <filesystem>

namespace common {

// True when the file's size on disk is known and at most massimo bytes; false when it is
// larger or its size can't be read (a missing file, a folder, a device).
bool DimensioneAmmessa(const std::filesystem::path& percorso, std::uintmax_t massimo);

} // namespace common
