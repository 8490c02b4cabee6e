#pragma once
// The draw board on a window: the boxes txtEstratto(1..55) showing a TavolaEstrazione.
#include "cyclometry/shared/TavolaEstrazione.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace cyclometry {

// Shows the board: the window's colours and the boxes in dark blue (which clears the marks
// shown before), then the numbers, then the board's marks in red with yellow text.
void MostraTavola(ui::Form& finestra, ui::ControlArray<ui::TextBox>& caselle, const TavolaEstrazione& tavola);
// Shows the board's marks on boxes that already show its numbers.
void MostraSegni(ui::ControlArray<ui::TextBox>& caselle, const TavolaEstrazione& tavola);

} // namespace cyclometry
