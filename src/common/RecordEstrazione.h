#pragma once
// One Lotto draw as stored in "Archivi/Estrazioni.ind" and in Lotto update files.
#include <array>
#include <cstdint>
#include <string_view>

namespace common {

struct RecordEstrazione {
    char GiornoSettimana;      // '1'..'7' (1 = Sunday), chosen at input
    char GiornoData;           // '1'..'7', weekday of the date itself
    std::uint8_t NumeroAnno;   // draw number within its year, the byte's value
    char Data[8];              // "ddmmyyyy"
    std::uint8_t Ruote[11][5]; // Bari..Nazionale, five numbers in drawing order, 0 = missing
};
static_assert(sizeof(RecordEstrazione) == 66, "the archive record is 66 bytes on disk");

// The wheel codes by wheel index, 0 "Tu" (all wheels), 1 "BA" to 11 "NZ".
inline constexpr std::array<std::string_view, 12> SigleRuoteLotto{"Tu", "BA", "CA", "FI", "GE", "MI",
                                                                  "NA", "PA", "RO", "TO", "VE", "NZ"};

} // namespace common
