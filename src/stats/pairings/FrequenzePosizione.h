#pragma once
// How often each Lotto number came out in each of the five draw positions on the chosen
// wheels over a period, and in the five positions together.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>

namespace stats {

struct ParametriFrequenzePosizione {
    common::Periodo Periodo;           // first and last draw index, from 1
    std::array<bool, 12> Ruote{};      // 1 to 11 (Bari to Nazionale); element 0 unused
    common::Filtro Filtro;             // the search restrictions
};

// Row p (1 to 5) counts the outings of each number in draw position p, row 0 their sum;
// column n the number n, column 0 unused. A number drawn on two wheels of one draw
// counts twice.
using FrequenzePosizione = std::array<std::array<std::int32_t, 91>, 6>;

// Walks the draws Inizio..Fine that the restrictions accept (none when the end lies
// before the start; a period outside the archive is cut to it). A wheel stops at its
// first missing number; numbers the restrictions exclude are not counted.
FrequenzePosizione CalcolaFrequenzePosizione(std::span<const common::RecordEstrazione> archivio,
                                             const ParametriFrequenzePosizione& p);

} // namespace stats
