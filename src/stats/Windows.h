#pragma once
// The windows of the statistics, registered with the form factory: each folder's
// Windows.cpp names its own, and this registers those of every linked library of the area.
#include "ui/Registro.h"

namespace stats {

inline void RegisterStatsWindows() { ui::RegistraFinestre("stats"); }

} // namespace stats
