#pragma once
// The windows of the rational family, registered with the form factory: each folder's
// Windows.cpp names its own, and this registers those of every linked library of the area.
#include "ui/Registro.h"

namespace rational {

inline void RegisterRationalWindows() { ui::RegistraFinestre("rational"); }

} // namespace rational
