#pragma once
#include "ui/SoloFinestre.h"
// The direction of a wheel message for the windows that scroll by the wheel.

namespace ui {

// Whether a wheel message turns away from the user (a message of no turn counts as away).
// By its sign, not in whole notches: a touchpad sends turns of less than a notch, and a
// slow scroll towards the user must not move a list the other way.
inline bool RotellaVersoAlto(int delta) { return delta >= 0; }

} // namespace ui
