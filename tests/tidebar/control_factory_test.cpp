// The library is a shared object of its own: a host that links only the platform layer
// gets the control by its class identifier.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), int(buffer.size()), pipe.get())) out += buffer.data();
    return out;
}

TEST(ControlFactory, AHostLoadsTheLibraryByTheClassIdentifier) {
    std::string out = Output(std::string("\"") + TIDEBAR_HOST_PROBE + "\" 2>&1");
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
