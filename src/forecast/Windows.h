#pragma once
// The windows of the forecasting methods, registered with the form factory.
namespace forecast {

void RegisterForecastWindows();

} // namespace forecast
