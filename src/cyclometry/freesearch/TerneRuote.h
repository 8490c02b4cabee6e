#pragma once
// The three-wheel free search over one draw: the triples of wheels over which the numbers
// to search are spread, each wheel holding at least one of them. The triples are those of
// the wheel-set finder; what this adds is where each number is shown: the numbers are
// placed position by position over the three wheels, so a number standing on two wheels
// of the triple is marked at its earlier position, not on the wheel that claimed it.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/InsiemiRuote.h"

#include <span>
#include <vector>

namespace cyclometry::freesearch {

// Which positions the isotopic option looks at: those the numbers are placed on (the
// window's search) or those of the wheels that claimed them (the stored formulas' check).
enum class FonteIsotopia { Assegnazione, Rivendicazione };

// The qualifying triples in the finder's order, each with the positions of its placement.
std::vector<InsiemeRuote> CercaTerneRuote(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                                          const OpzioniInsiemi& opzioni, FonteIsotopia fonte);

} // namespace cyclometry::freesearch
