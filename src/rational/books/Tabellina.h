#pragma once
// The table of sums of a window's grid, opened owned by the window: the headings and cells as
// the grid shows them ("S" in red on yellow where the value is 0) with the sums of its values.
#include "rational/followup/Prodotti.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/LabelGrid.h"

#include <cstdint>
#include <string>

namespace rational::libri {

// etichette: the lato column headings, then the lato row headings; riferimento: the value
// the sums' deviations are measured from (ten times the outings counted).
void ApriTabellina(ui::Form& finestra, const ui::ControlArray<ui::Label>& etichette, const ui::LabelGrid& griglia,
                   int lato, const seguito::Griglia& valori, std::int32_t riferimento, const std::string& descrizione);

} // namespace rational::libri
