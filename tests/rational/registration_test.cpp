/*
 * Checks only that registering the rational windows throws no exception.
 */
#include "rational/Windows.h"

#include <gtest/gtest.h>

TEST(RationalWindows, RegisterWithoutFailing) { EXPECT_NO_THROW(rational::RegisterRationalWindows()); }
