#pragma once
// The 10eLotto draw of a Lotto record, derived without touching the program-wide state,
// so calculations can read it straight from the archive.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>

namespace common {

// The twenty numbers into numeri(1..20), ascending: the first and second numbers of Bari to
// Venezia, then the third, fourth and fifth wheel by wheel until twenty distinct are taken.
// Answers how many further numbers it took (0 to 29), or -1 when a first or second number is
// missing or fewer than twenty distinct numbers result (numeri then left as it was).
std::int32_t Deriva10eLotto(const RecordEstrazione& r, std::array<std::int32_t, 21>& numeri);

} // namespace common
