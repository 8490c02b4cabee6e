#pragma once
// How many lines a printout lays out on a page whose layout needs the count before it prints
// them (lines in columns side by side, blocks filled column by column).
#include "ui/Printer.h"

#include <algorithm>

namespace common {

// The lines of the printer's current font that still fit on its page below the print
// position, at most massimo (the printout's own count), and at least 1.
inline int RigheCheStanno(const ui::Printer& p, int massimo) {
    return std::clamp(static_cast<int>((p.ScaleHeight() - p.CurrentY) / p.TextHeight("X")), 1, massimo);
}

} // namespace common
