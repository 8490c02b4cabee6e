#pragma once
// The windows of the bet slips, bets and number systems, registered with the form factory: each folder's
// Windows.cpp names its own, and this registers those of every linked library of the area.
#include "ui/Registro.h"

namespace bets {

inline void RegisterBetsWindows() { ui::RegistraFinestre("bets"); }

} // namespace bets
