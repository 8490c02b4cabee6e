#include "vb/vb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VbADestra, Table) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string expected;
    } cases[] = {
        {"7", 3, "  7"},
        {"", 3, "   "},
        {"123", 3, "123"},      // exact width: nothing added
        {"12345", 3, "12345"},  // longer: kept whole, never cut
        {"", 0, ""},
        {"citt\xC3\xA0", 6, " citt\xC3\xA0"}, // an accented letter is one column
    };
    for (const auto& c : cases) EXPECT_EQ(vb::ADestra(c.text, c.width), c.expected) << '"' << c.text << "\" " << c.width;
    EXPECT_EQ(vb::ADestra(-12, 5), "  -12");
    EXPECT_EQ(vb::ADestra(123456, 2), "123456");
}

TEST(VbCentrato, Table) {
    struct Case {
        std::string text;
        int rientro;
    } cases[] = {
        {"", 40},
        {"x", 40},                  // 39.5: the half goes to the even 40
        {"abc", 38},                // 38.5 -> 38
        {"abcd", 38},
        {std::string(79, 'x'), 0},  // 0.5 -> 0
        {std::string(80, 'x'), 0},  // exact width
        {std::string(95, 'x'), 0},  // longer: never a negative indent
        {"\xC3\xA8" "ab", 38},      // three characters, four bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::RientroCentrato(c.text), c.rientro) << c.text.size() << " bytes";
        EXPECT_EQ(vb::Centrato(c.text), std::string(static_cast<std::size_t>(c.rientro), ' ') + c.text);
    }
}

} // namespace
