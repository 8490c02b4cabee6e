#pragma once
// The presences of the 90 numbers of one Lotto wheel over the last 54 draws, in three
// blocks of 18 draws (block 0 the most recent), and the bars they make.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>

namespace stats {

inline constexpr int EstrazioniBlocco = 18;
inline constexpr int BlocchiBarrette = 3;
inline constexpr int RigheBarrette = 20; // cells of one bar

// [block 0..3][number 0..90]: block 3 is never filled; number 0 gathers the empty places
// of a wheel not drawn that day.
using PresenzeBlocco = std::array<std::array<int, 91>, 4>;

// Draws fine back to fine - 53 that exist; archivio[i - 1] is draw i; ruota 1 to 11.
PresenzeBlocco ContaPresenze(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t fine);

// The bar of each number from the bottom: the block of each cell (0 to 2), -1 where the
// cell shows the background. Presences beyond the 20th cell are not drawn.
using BarreNumeri = std::array<std::array<int, RigheBarrette>, 91>; // [number][row]
BarreNumeri Barre(const PresenzeBlocco& presenze);

} // namespace stats
