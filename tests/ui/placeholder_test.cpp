/*
 * Succeeds whenever the test program builds, links and starts; it checks no behaviour.
 */
#include <gtest/gtest.h>
TEST(UiPlaceholder, Builds) { SUCCEED(); }
