// The library is a shared object of its own: a host that links only the platform layer
// gets the control by its class identifier.
#include <gtest/gtest.h>

#include <string>

#include "support/testsupport.h"

namespace {

TEST(ControlFactory, AHostLoadsTheLibraryByTheClassIdentifier) {
    std::string out = testsupport::OutputOf(std::string("\"") + TIDEBAR_HOST_PROBE + "\" 2>&1");
    EXPECT_EQ(out,
              "mapped before: no\n"
              "unknown class: error 711\n"
              "mapped after: yes\n"
              "kind: Hosted\n"
              "value: 5 of 10\n"
              "filled: yes\n"
              "empty: yes\n");
}

} // namespace
