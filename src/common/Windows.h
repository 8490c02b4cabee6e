#pragma once
// The windows of the common modules, made known to the form factory (Windows.cpp names them).
#include "ui/Registro.h"

namespace common {

// Registers frmDati, the two stop windows, the personal formations editor and its
// delays window, and lets the period panel follow newly stored draws.
inline void RegisterCommonWindows() { ui::RegistraFinestre("common"); }

} // namespace common
