/*
 * Checks only that registering the forecast windows throws no exception.
 */
#include "forecast/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

TEST(ForecastWindows, RegisterWithoutFailing) { EXPECT_NO_THROW(forecast::RegisterForecastWindows()); }
