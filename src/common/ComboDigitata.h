#pragma once
// The editable combo boxes whose value a window reads outside the user's move from the box:
// a text typed into one, which leaving the box reads already, is read as the item it names,
// picked, or refused when the box cannot take it.
#include "ui/Controls.h"

#include <initializer_list>

namespace common {

// What a box says of a text typed into it that is none of its items.
inline constexpr const char* ValoreNonInElenco = ui::ValoreNonInElenco;

// Each box's text typed since its last pick counts as the item it names, picked (the
// window's Click runs as for a pick), or as the whole number of a box that takes one. A text
// the box cannot take is refused: its message, the focus back on the box, false; the boxes
// after it are not read.
bool LeggiComboDigitate(std::initializer_list<ui::ComboBox*> combo);

} // namespace common
