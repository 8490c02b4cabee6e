#include "archive/Windows.h"

#include <gtest/gtest.h>

TEST(ArchiveWindows, RegisterWithoutFailing) { EXPECT_NO_THROW(archive::RegisterArchiveWindows()); }
