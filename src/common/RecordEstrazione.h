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

// Whether wheel w (1 Bari to 11 Nazionale) drew in the draw. A wheel that did not draw that day
// (the Nazionale before it began, a draw missing from a history) holds no number: such a draw
// counts neither as an outing nor as a draw without one.
inline bool RuotaEstratta(const RecordEstrazione& r, int w) {
    for (std::uint8_t x : r.Ruote[w - 1])
        if (x != 0) return true;
    return false;
}

// Whether one of the wheels ruote[1..11] drew in the draw: over several wheels a draw counts
// where one of them drew, and only the wheels that drew are read.
inline bool UnaRuotaEstratta(const RecordEstrazione& r, const std::array<bool, 12>& ruote) {
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)] && RuotaEstratta(r, w)) return true;
    return false;
}

// The wheel codes by wheel index, 0 "Tu" (all wheels), 1 "BA" to 11 "NZ".
inline constexpr std::array<std::string_view, 12> SigleRuoteLotto{"Tu", "BA", "CA", "FI", "GE", "MI",
                                                                  "NA", "PA", "RO", "TO", "VE", "NZ"};

} // namespace common
