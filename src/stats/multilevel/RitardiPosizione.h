#pragma once
// The current delay of each Lotto number in each of the five draw positions on the
// chosen wheels taken together, and the sum of the five: the delay in position p is the
// count of counted draws since the number last came out in position p of a chosen
// wheel, looking back from the end draw.
//
// A draw the restrictions refuse (ValidaEstrazione) is read past: its numbers end no
// delay and it counts for nothing; so is a draw none of the chosen wheels drew. A draw one
// of them drew is counted, and each chosen wheel is read in order 1 to 5 up to its first
// missing number (0): a wheel that did not draw gives nothing.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace stats {

struct RisultatoRitardiPerPosizione {
    // Ritardo[n][p]: number n (1..90) in position p (1..5); p = 0 the sum of the five.
    // Only the numbers of Consentiti are filled; row 0 is unused.
    std::array<std::array<std::int32_t, 6>, 91> Ritardo{};
    // The numbers the number restriction allowed, ascending.
    std::vector<int> Consentiti;
    // Counted draws walked: the delay of a number not seen in a position.
    std::int32_t Contate = 0;
    // Records read back from the end draw, refused ones included.
    std::int32_t Lette = 0;
};

// archivio holds draws 1..n at indexes 0..n-1; ruote[1..11] Bari..Nazionale (element 0
// unused). The walk reads back from fine (an end beyond the archive stops at its last
// draw) at least 150 records, then 10 more at a time until every allowed number was seen
// in all five positions, or up to draw 1. filtro's restrictions choose the draws read and
// the numbers listed.
RisultatoRitardiPerPosizione CalcolaRitardiPosizione(std::span<const common::RecordEstrazione> archivio,
                                                  std::int32_t fine, const std::array<bool, 12>& ruote,
                                                  const common::Filtro& filtro);

// The allowed numbers by the value of column p (1..5 a position, 0 the sum): greatest
// first, equal values by number ascending.
std::vector<int> OrdinaPerRitardoPosizione(const RisultatoRitardiPerPosizione& r, int posizione);

} // namespace stats
