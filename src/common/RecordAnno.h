#pragma once
// One year of the year index "Archivi/anni.ind".
#include "common/NumeroFile.h"

#include <string_view>

namespace common {

struct RecordAnno {
    char Anno[4];             // "yyyy"
    char PrimaEstrazione[7];  // draw index of the year's first draw, left-aligned, blank-padded
    char Fine;                // '\r'
};
static_assert(sizeof(RecordAnno) == 12, "the year index record is 12 bytes on disk");

// The year's first draw; none where the field is no draw index (a damaged index).
inline std::optional<std::int32_t> PrimaDellAnno(const RecordAnno& r) {
    return NumeroFile(std::string_view(r.PrimaEstrazione, 7), 0, 2147483647);
}

} // namespace common
