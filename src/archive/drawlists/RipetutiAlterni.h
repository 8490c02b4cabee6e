#pragma once
// The notes of the alternate-draw highlight of the Lotto grid: a number drawn in the
// same place of a wheel in draws d and d + 2 is noted on both with the date, position
// and wait of its next outing on that wheel, and that outing is noted back.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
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

// Rebuilds the notes over the draws given (draw 1 first) unless they were built for as
// many; from draw primaNazionale on a draw has the Nazionale's five columns too.
void CalcolaRipetutiAlterni(NoteRipetutiAlterni& note, std::span<const common::RecordEstrazione> archivio,
                            std::int32_t primaNazionale);

} // namespace archive
