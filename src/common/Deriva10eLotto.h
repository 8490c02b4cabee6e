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

// The same twenty numbers packed from index 0, for the calculations that keep a draw in bytes
// (numeri undefined when the answer is -1).
inline std::int32_t Deriva10eLotto(const RecordEstrazione& r, std::array<std::uint8_t, 20>& numeri) {
    std::array<std::int32_t, 21> tutti{};
    const std::int32_t extra = Deriva10eLotto(r, tutti);
    for (std::size_t k = 0; k < 20; ++k) numeri[k] = static_cast<std::uint8_t>(tutti[k + 1]);
    return extra;
}

} // namespace common
