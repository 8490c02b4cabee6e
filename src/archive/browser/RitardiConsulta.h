#pragma once
// The delay and frequency displays of the draw browser: how long each number had been
// missing from its wheel, how often it came out in a period, and the marks of the
// greatest and smallest value shown.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace archive {

// Delay of every number 1..90 on wheel ruota (1..11) at draw p, reading back from p
// itself: the draws of that wheel (a draw with a missing number is not one) between p
// and the number's last outing. Reads no further back than needed (after 100 draws,
// then every 10, it stops once all 90 were met) and never before draw 1; p below 1
// gives all 0. archivio holds draws 1..n at indexes 0..n-1.
std::array<int, 91> RitardiRuota(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t p);

// Outings of every number on wheel ruota in draws inizio..fine (clamped to the archive),
// each draw's numbers taken in position order up to the first missing one.
std::array<int, 91> FrequenzeRuota(std::span<const common::RecordEstrazione> archivio, int ruota,
                                   std::int32_t inizio, std::int32_t fine);

// Marks of the values shown: 1 for the greatest (red), 2 for
// the smallest (blue, which wins when all are equal), 0 for the others.
std::vector<int> EstremiVisualizzati(std::span<const int> valori);

} // namespace archive
