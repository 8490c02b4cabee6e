#pragma once
// The windows of the forecasting methods, registered with the form factory: each folder's
// Windows.cpp names its own, and this registers those of every linked library of the area.
#include "ui/Registro.h"

namespace forecast {

inline void RegisterForecastWindows() { ui::RegistraFinestre("forecast"); }

} // namespace forecast
