#pragma once
// The editable combo boxes whose value a window keeps from their Click: typing raises no
// Click, so before the window counts on the value a text typed into one is read as the item
// it names, picked, or refused when it names none.
#include "ui/Controls.h"

#include <initializer_list>

namespace common {

// What a box says of a text typed into it that is none of its items.
inline constexpr const char* ValoreNonInElenco = "Valore non valido: scegliere un valore dell'elenco!";

// Each box's text typed since its last pick counts as the item it names, picked (the
// window's Click runs as for a pick). A text that names no item is refused: the message,
// the focus back on the box, false; the boxes after it are not read.
bool LeggiComboDigitate(std::initializer_list<ui::ComboBox*> combo);

} // namespace common
