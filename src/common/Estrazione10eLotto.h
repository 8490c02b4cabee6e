#pragma once
// The derivation of a 10eLotto draw from its Lotto record, without the program-wide
// state, so that the statistics calculations and Calcola10eLotto share one rule.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>

namespace common {

// The twenty numbers of the 10eLotto draw of a Lotto record, ascending: the first and
// second numbers of Bari to Venezia, then their 3rd numbers wheel by wheel, the 4th, the
// 5th, until twenty distinct numbers are taken (Nazionale never takes part). Answers how
// many extra numbers were needed, or -1 when a first or second number is missing or the
// extras run out before twenty (numeri is then left undefined). A stored byte outside
// 1..90 is no number and is passed over.
std::int32_t Deriva10eLotto(const RecordEstrazione& rec, std::array<std::uint8_t, 20>& numeri);

} // namespace common
