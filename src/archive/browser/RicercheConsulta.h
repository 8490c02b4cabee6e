#pragma once
// The find panels of the draw browser (chosen numbers, pair sums, pair distances within
// a row) and the row sums; the finds add to running totals at every redraw.
#include "archive/browser/EvidenziazioniConsulta.h"
#include "ui/Palette.h"

#include <array>
#include <cstdint>

namespace archive {

// Colours of a found sum or distance, by its slot 0..5.
extern const std::array<CoppiaColori, 6> ColoriRicerca;
// A found number: yellow on black.
inline constexpr CoppiaColori MarcaNumeroTrovato{ui::Nero, ui::Giallo};

// Marks the boxes holding a chosen number and adds one per box to its count.
std::array<bool, 55> TrovaNumeri(const GrigliaConsulta& griglia, const std::array<bool, 91>& cercati,
                                 std::array<std::int32_t, 91>& conteggi);

// For every pair of boxes of one row whose sum (distance when distanze) equals a slot's
// value above 0: both boxes take that slot (the last slot matched wins) and the slot's
// total rises by one. fuori90 reduces a sum above 90 by 90. Answers each box's slot, -1 none.
std::array<int, 55> TrovaCoppie(const GrigliaConsulta& griglia, const std::array<int, 6>& cercati, bool distanze,
                                bool fuori90, std::array<std::int32_t, 6>& totali);

// Each row's five numbers added one at a time, 90 taken off whenever the sum passes 90.
std::array<int, 11> SommeRighe(const GrigliaConsulta& griglia);

} // namespace archive
