/*
 * Passes as soon as vb/vb.h compiles and the test links.
 */
#include "vb/vb.h"
#include <gtest/gtest.h>

TEST(Vb, Placeholder) { SUCCEED(); }
