#pragma once
// The windows of the application shell, registered with the form factory: each folder's
// Windows.cpp names its own, and this registers those of every linked library of the area.
#include "ui/Registro.h"

namespace shell {

inline void RegisterShellWindows() { ui::RegistraFinestre("shell"); }

} // namespace shell
