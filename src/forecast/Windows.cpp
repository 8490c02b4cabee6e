#include "forecast/Windows.h"

#include "ui/App.h"

namespace forecast {

void RegisterForecastWindows() {}

} // namespace forecast
