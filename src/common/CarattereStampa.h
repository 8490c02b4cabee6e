#pragma once
#include "ui/SoloFinestre.h"
// The print font the user chooses with the font button of the draws' printout, and the grids
// that print in it: their characters stand one by one in slots of PassoGriglia twips, made for
// the default font, so a larger font or size is fitted to the slot rather than printed over the
// neighbours.
#include "ui/Font.h"

#include <string_view>

namespace ui {
class Printer;
}

namespace common {

// The slot of a grid printout: each character PassoGriglia twips after the one before.
inline constexpr double PassoGriglia = 90;

// "NomeFontStampa" and "SizeFontStampa" under "Options": Arial Narrow 9 where unset, 9 for a
// size that is no number above 0.
ui::Font CarattereStampa();
// The printer's font becomes the font named at the size named or, where its figures are wider
// than the grid's slot, at the largest half point whose figures fit (ui::FittedFont); its style
// (bold, underline) stays. A heading printed in it fits the sheet as the grid does.
void CarattereGriglia(ui::Printer& p, std::string_view nome, double dimensione);

} // namespace common
