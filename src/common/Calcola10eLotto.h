#pragma once
// The 10eLotto draws, never stored: the twenty numbers of a date are derived from
// the Lotto draw of that date, and share its index.
#include <array>
#include <cstdint>

#include "common/RecordEstrazione.h"

namespace common {

// Derives the 10eLotto draw of Lotto draw n into Numeri10eLotto(1..20), ascending.
// Returns how many extra numbers (3rd, 4th, 5th) were needed, 0 to 30, or -1 when the
// draw can't be derived (Numeri10eLotto then keeps the previous draw).
std::int32_t Calcola10eLotto(std::int32_t n);

// The same derivation from the record alone into numeri(1..20), for the calculations:
// numeri is left as it was when the draw can't be derived.
std::int32_t Deriva10eLotto(const RecordEstrazione& estrazione, std::array<std::int32_t, 21>& numeri);

// Rebuilds Tabella10eLotto from the first draw the 10eLotto analyses use.
void CaricaTabella10eLotto();

} // namespace common
