/*
 * Pins the exact text that vb::Str, vb::Format and vb::FormatText give for numbers and strings.
 * Each test walks a table of inputs and expected results and compares whole strings, so a lost
 * space, sign or zero fails its row. Nothing is shared between rows or tests, so they can run in
 * any order. Accented text is written as UTF-8 byte escapes, and the comparison is made on those
 * bytes.
 */
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

// A number that is not negative keeps a leading space where the minus sign would stand, and no
// zero is written before the decimal point. Fifteen significant digits are kept: 0.1 + 0.2 is
// stored as 0.30000000000000004 and comes out as " .3". Exponent form starts at 1E+15 and below
// .0001, with at least two exponent digits, as in 1E-05.
TEST(VbStr, Table) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {5, " 5"},
        {-5, "-5"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {1.25, " 1.25"},
        {100, " 100"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {1234567.125, " 1234567.125"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {1e16, " 1E+16"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {-1e100, "-1E+100"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {1.5e-7, " 1.5E-07"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Str(c.value), c.expected) << c.value;
}

// The value 2.675 is stored slightly below its decimal text, so rounding the stored value would
// give 2.67; the expected 2.68 needs rounding on the decimal digits.
TEST(VbFormat, Table) {
    struct Case {
        double value;
        // A "#" drops an absent digit only outside the outermost zeros: "000###" still pads 1 to
        // 000001, and "#0.#0#0#0#0#" pads 9.8 to eight decimals, dropping the ninth. Digits 1 to 9
        // in a pattern are literals, so 17 with "#3.33" gives 17, then 3.33.
        const char* pattern;
        // The pattern is written with "," for groups and "." for decimals in both cases; this flag
        // changes the output alone.
        bool italian;
        // A negative section replaces the minus sign, so -5 with "0;(0)" gives (5). An empty one
        // falls back to the first section with the sign, and zero uses the first section when
        // there is no third.
        const char* expected;
    } cases[] = {
        // Rounding half away from zero on the decimal text.
        {2.5, "0", false, "3"},
        {3.5, "0", false, "4"},
        {-2.5, "0", false, "-3"},
        {0.125, "0.00", false, "0.13"},
        {2.675, "0.00", false, "2.68"},
        {9.9999999, "#0.000000", false, "10.000000"},
        {-0.001, "0.00", false, "-0.00"}, // the sign of the value, even when it rounds to zero
        // "0" and "#" placeholders.
        {7, "00", false, "07"},
        {7, "##0", false, "7"},
        {0, "##0", false, "0"},
        {0, "#", false, ""},
        {1, "#.#", false, "1."},
        {0, "#.#", false, "."},
        {0.5, "#.##", false, ".5"},
        {0.0049, "#.##", false, "."},
        {0.0995, "#.##", false, ".1"},
        {-0.1, ".#", false, "-.1"},
        {1.5, ".00", false, "1.50"},
        {12345, "0", false, "12345"},
        {1e20, "0", false, "100000000000000000000"},
        {1, "000###", false, "000001"},
        {1, "#00##00#0", false, "00000001"},
        {1.23456789, "0#.0#0#0#0#0", false, "01.234567890"},
        {9.8, "#0.#0#0#0#0#", false, "9.80000000"},
        {9.87654321, "#0.#0#0#0#0#", false, "9.87654321"},
        {0.00000008, "#0.#0#0#0#0#0", false, "0.0000000800"},
        // Grouping and Italian separators.
        {1234.5, "#,##0.00", false, "1,234.50"},
        {1234.5, "#,##0.00", true, "1.234,50"},
        {-1234567.891, "#,##0.00", true, "-1.234.567,89"},
        {1234567, "#,##0", false, "1,234,567"},
        {0, "#,##0", false, "0"},
        {100000, "#,###,###,###", false, "100,000"},
        {1, "0,000,000,000", false, "0,000,000,001"},
        {123456789, "#,#.#", false, "123,456,789."},
        {123456789, "###, ###, ###", false, "123, 456, 789"},
        // Percent and literals.
        {0.256, "0%", false, "26%"},
        {0.07, "0.0%", false, "7.0%"},
        {0.125, "0.0%", true, "12,5%"},
        {17, "#3.33", false, "173.33"},
        {0.17, "#.33", false, ".33"},
        {1, "1#####0000", false, "10001"},
        {5, "\"N. \"0", false, "N. 5"},
        {1, "00\\c\\o\\p\\y", false, "01copy"},
        {5, "0.00 \xE2\x82\xAC", true, "5,00 \xE2\x82\xAC"},
        {5, "\"a;b\"0", false, "a;b5"},
        // Sections positive;negative;zero.
        {5, "0;(0)", false, "5"},
        {-5, "0;(0)", false, "(5)"},
        {-5, "0;-0", false, "-5"},
        {0, "0;(0);\"zero\"", false, "zero"},
        {0, "\"pos\";\"neg\"", false, "pos"},
        {-1, "\"pos\";\"neg\";\"zero\"", false, "neg"},
        {-5, "0;;\"z\"", false, "-5"},
        // Plain text and named formats.
        {0.5, "", false, "0.5"},
        {0.5, "", true, "0,5"},
        {-1.25, "General Number", false, "-1.25"},
        {1e16, "", false, "1E+16"},
        {1, "Standard", false, "1.00"},
        {1234.5, "Standard", true, "1.234,50"},
        {1, "Percent", false, "100.00%"},
        {2.345, "Fixed", false, "2.35"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Format(c.value, c.pattern, c.italian), c.expected)
            << c.value << " with \"" << c.pattern << "\"" << (c.italian ? " (italian)" : "");
}

// "@" pads with a space where "&" adds nothing. Text fills the placeholders from the right unless
// "!" is present, even after a quoted literal. Text longer than the placeholders is kept whole:
// "testing" with two of them puts t and e in place, then adds "sting" at the end.
TEST(VbFormatText, Table) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"ab", "@@@@", "  ab"},
        {"ab", "!@@@@", "ab  "},
        {"abcdef", "@@@", "abcdef"},
        {"abcdef", "!@@@", "abcdef"},
        {"ab", "&&&&", "ab"},
        {"", "@@", "  "},
        {"x", "", "x"},
        {"12", "(@@@)", "( 12)"},
        {"ab", "\"[\"!@@@\"]\"", "[ab ]"},
        {"testing", "\\x@\\x@", "xtxesting"},
        {"testing", "@\\x@@@@@@@", " xtesting"},
        {"testing", ">&&", "TESTING"},
        {"TeSt", "<@@@@", "test"},
        {"pi\xC3\xB9", ">@@@", "PI\xC3\x99"},
        {"Luned\xC3\xAC", "@@@@@@@@", "  Luned\xC3\xAC"}, // counted in characters, not bytes
        {"\xF0\x9F\x98\x80", "<@@", " \xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::FormatText(c.text, c.pattern), c.expected) << '"' << c.text << "\" with \"" << c.pattern << '"';
}

} // namespace
