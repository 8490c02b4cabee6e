#pragma once
// The windows of the archive maintenance, browser and draw lists, registered with the form factory: each folder's
// Windows.cpp names its own, and this registers those of every linked library of the area.
#include "ui/Registro.h"

namespace archive {

inline void RegisterArchiveWindows() { ui::RegistraFinestre("archive"); }

} // namespace archive
