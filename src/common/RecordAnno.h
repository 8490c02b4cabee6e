#pragma once
// One year of the year index "Archivi/anni.ind".
namespace common {

struct RecordAnno {
    char Anno[4];             // "yyyy"
    char PrimaEstrazione[7];  // draw index of the year's first draw, left-aligned, blank-padded
    char Fine;                // '\r'
};
static_assert(sizeof(RecordAnno) == 12, "the year index record is 12 bytes on disk");

} // namespace common
