#pragma once
// The windows of the cyclometric searches, registered with the form factory: each folder's
// Windows.cpp names its own, and this registers those of every linked library of the area.
#include "ui/Registro.h"

namespace cyclometry {

inline void RegisterCyclometryWindows() { ui::RegistraFinestre("cyclometry"); }

} // namespace cyclometry
