#pragma once
// The free search over one wheel: the wheels of a draw holding every number to search,
// the key a found wheel keeps in its row, and the formula files of this search.
#include "common/RecordEstrazione.h"
#include "cyclometry/shared/ArchivioFormule.h"
#include "cyclometry/shared/InsiemiRuote.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cyclometry::freesearch {

// The single-wheel search keeps its formulas apart from the searches over several wheels.
inline constexpr FileFormule FormuleSingola{
    {"\\Formule\\Formule1Singola.ind", "\\Formule\\Formule2Singola.ind", "\\Formule\\Formule3Singola.ind"}};

// Every chosen wheel (1..11) of the draw, in wheel order, whose five numbers are all drawn
// and hold every number of the list, with the position of each number on it. A list of
// no number, or of more than four, finds nothing.
std::vector<InsiemeRuote> CercaRuoteSingole(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                                            const std::array<bool, 12>& scelte);

// The key of a found set as a row keeps it: a single wheel as its index in two digits,
// "00" for the second wheel it does not have, and the four positions ("03004100" for
// Firenze, numbers at 4 and 1); a set of two to four wheels as the shared finder writes it.
std::string ChiaveCombinazione(const InsiemeRuote& insieme);
bool LeggiChiaveCombinazione(std::string_view chiave, InsiemeRuote& insieme);

} // namespace cyclometry::freesearch
