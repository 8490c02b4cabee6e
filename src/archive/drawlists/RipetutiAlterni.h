#pragma once
// The notes of the alternate-draw highlight of the Lotto grid: a number drawn in the
// same place of a wheel in draws d and d + 2 is noted on both with the date, position
// and wait of its next outing on that wheel, and that outing is noted back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

struct NoteRipetutiAlterni {
    static constexpr std::int32_t PrimaEstrazione = 3862;
    // The draw count the notes were built for; 0 before the first build.
    std::int32_t ConteggioNote = 0;
    // Draws PrimaEstrazione.. last, grid columns 1..55 (element 0 unused).
    std::vector<std::array<std::string, 56>> Note;
    // "" outside the table.
    const std::string& Nota(std::int32_t estrazione, int colonna) const;
};

// Rebuilds the notes over the Lotto archive unless they were built for NumeroEstrazioni.
void CalcolaRipetutiAlterni(NoteRipetutiAlterni& note);

} // namespace archive
