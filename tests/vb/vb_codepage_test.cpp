/*
 * Checks the conversions between Windows-1252 bytes and UTF-8 in both directions, the UTF-8
 * validity check, and the reading of file bytes that may be in either encoding. A full round trip
 * covers every byte, and tables pin down the special cases.
 */
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

TEST(VbCodePage, EveryByteRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        // Built by length, so that byte 0 gives a string of one character and not an empty one.
        std::string byte(1, static_cast<char>(b));
        std::string utf8 = vb::Cp1252ToUtf8(byte);
        EXPECT_TRUE(vb::IsValidUtf8(utf8)) << b;
        EXPECT_EQ(vb::Utf8ToCp1252(utf8), byte) << b;
    }
}

TEST(VbCodePage, Cp1252ToUtf8Table) {
    struct Case {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"abc", "abc"},
        {"\x80", "\xE2\x82\xAC"},  // euro
        {"\x85", "\xE2\x80\xA6"},  // ellipsis
        {"\x8A", "\xC5\xA0"},      // S caron
        {"\x92", "\xE2\x80\x99"},  // right single quote
        {"\x99", "\xE2\x84\xA2"},  // trade mark
        {"\x9F", "\xC5\xB8"},      // Y diaeresis
        {"\x81", "\xC2\x81"},      // undefined byte kept as U+0081
        {"\x9D", "\xC2\x9D"},
        {"\xA0", "\xC2\xA0"},
        {"\xE0", "\xC3\xA0"},      // a grave
        {"\xFF", "\xC3\xBF"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Cp1252ToUtf8(c.bytes), c.utf8) << c.bytes;
}

// A character outside the code page gives one "?", however many bytes it takes. Malformed input
// gives one for each bad byte, so the overlong pair becomes two.
TEST(VbCodePage, Utf8ToCp1252Table) {
    struct Case {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"caff\xC3\xA8", "caff\xE8"},
        {"\xE2\x82\xAC 5", "\x80 5"},
        {"\xE4\xB8\xAD", "?"},             // outside the code page
        {"\xF0\x9F\x98\x80", "?"},         // outside the code page
        {"\xC2\x80", "?"},                 // U+0080 is not in the code page (0x80 is the euro)
        {"\xC3", "?"},                     // truncated sequence
        {"a\xFF" "b", "a?b"},              // invalid byte
        {"\xC0\xAF", "??"},                // overlong form
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

// Besides cut and stray bytes, ED A0 80 is refused as an encoded surrogate and F4 90 80 80 as a
// value above U+10FFFF.
TEST(VbCodePage, IsValidUtf8Table) {
    struct Case {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"", true},           {"abc", true},          {"\xC3\xA8", true},     {"\xF0\x9F\x98\x80", true},
        {"\xE8", false},      {"\xC0\xAF", false},    {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
        {"\xC3\xA8\xA8", false}, {"\xE2\x82", false},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

// Bytes that are valid UTF-8 are kept; otherwise the whole text is read as Windows-1252. A leading
// byte order mark is dropped but does not settle the encoding, as the last case shows.
TEST(VbCodePage, TextFromFileTable) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"ciao", "ciao"},
        {"\xEF\xBB\xBF" "ciao", "ciao"},
        {"caff\xC3\xA8", "caff\xC3\xA8"},
        {"caff\xE8", "caff\xC3\xA8"},
        {"\x80 5", "\xE2\x82\xAC 5"},
        {"\xEF\xBB\xBF" "caff\xE8", "caff\xC3\xA8"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::TextFromFile(c.bytes), c.text) << c.bytes;
}

} // namespace
