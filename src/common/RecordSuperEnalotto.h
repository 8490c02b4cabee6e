#pragma once
// One SuperEnalotto draw as stored in "Archivi/SuperEnalotto.ind" and in its update files.
#include <cstdint>

namespace common {

struct RecordSuperEnalotto {
    std::uint8_t Concorso;     // draw number within its year, the byte's value
    char Data[8];              // "ddmmyyyy"
    std::uint8_t Numeri[6];    // 0 = missing
    std::uint8_t Jolly;        // 0 = none
    std::uint8_t SuperStar;    // 0 = none
    char GiornoSettimana;      // '1'..'7', chosen at input
    char GiornoData;           // '1'..'7', weekday of the date
    char Riserva;              // spare, never read
};
static_assert(sizeof(RecordSuperEnalotto) == 20, "the SuperEnalotto record is 20 bytes on disk");

} // namespace common
