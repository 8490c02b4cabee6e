#pragma once
// What the ambata windows ask of their controls alike.
#include "ui/Constants.h"
#include "ui/Controls.h"

namespace forecast {

inline bool Spuntata(const ui::CheckBox& c) { return c.Value() == ui::vbChecked; }

} // namespace forecast
