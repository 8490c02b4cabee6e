/*
 * Pins how text and doubles become numbers: parsing, conversion to 16-bit and 32-bit ranges,
 * rounding, integer division and remainder. Tables hold the ordinary and borderline values, and
 * separate checks cover the inputs that must throw. Doubles are compared exactly, without a
 * tolerance, so a result one bit off fails. The last test covers the helpers that go from text to
 * a whole number in one call.
 */
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Blanks, tabs and line breaks are skipped even between digits, and reading stops at the first
// character that does not fit, so "12,5" gives 12. An exponent without digits is dropped: "1e+" is
// 1. Hex values that fit 16 bits are signed in 16 bits, so &HFFFF is -1 while &H10000 is 65536.
TEST(VbVal, Table) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},           {"123", 123},        {" 1 2", 12},           {"\t-3.5abc", -3.5},
        {"+4", 4},         {"- 7", -7},         {"--1", 0},             {"1.5.3", 1.5},
        {".5", 0.5},       {"007", 7},          {"0.0012", 0.0012},     {"1 000 000", 1000000},
        {"1e3", 1000},     {"1D2", 100},        {"2.5E-1", 0.25},       {"1 e 2", 100},
        {"1e", 1},         {"1e+", 1},          {"12,5", 12},           {"abc", 0},
        {"&HFF", 255},     {"&hff", 255},       {"&HFFFF", -1},         {"&H8000", -32768},
        {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H7FFFFFFF", 2147483647}, {"&O17", 15},
        {"&H1G", 1},       {"&X1", 0},          {"1e-400", 0},          {"3\n4", 34},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Val(c.text), c.expected) << '"' << c.text << '"';
    // Too large throws, whereas too small ("1e-400" above) gives 0.
    EXPECT_THROW(vb::Val("1e400"), vb::Overflow);
    EXPECT_THROW(vb::Val("&H100000000"), vb::Overflow);
}

TEST(VbConversions, CIntCLngHalfToEven) {
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2},   {3.5, 4},   {-2.5, -2},       {-3.5, -4},       {0.5, 0},         {1.5, 2},
        {1.4999, 1}, {2.5000001, 3}, {32767.4, 32767}, {-32768.5, -32768}, {-0.5, 0}, {7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(vb::CLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(vb::CLng(-2147483648.5), -2147483647 - 1);
    // The range applies after rounding: 32767.5 goes to 32768 and overflows, while -32768.5 goes
    // to the even -32768 and fits. NaN compares false with any bound, so it needs a check that
    // does not rely on being outside the limits.
    for (double v : {32767.5, -32768.6, 40000.0, std::nan("")}) EXPECT_THROW(vb::CInt(v), vb::Overflow) << v;
    for (double v : {2147483647.5, -2147483649.0, 1e10, std::nan("")}) EXPECT_THROW(vb::CLng(v), vb::Overflow) << v;
}

// Ties go to the even digit of the decimal value: 2.675 gives 2.68 and 1.005 gives 1. vb::Format
// differs, taking 0.125 to 0.13 where this gives 0.12.
TEST(VbRound, Table) {
    struct Case {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.5, 0, 2},          {3.5, 0, 4},          {-2.5, 0, -2},       {0.5, 0, 0},
        {1.5, 0, 2},          {0.125, 2, 0.12},     {0.375, 2, 0.38},    {-0.125, 2, -0.12},
        {2.675, 2, 2.68},     {1.005, 2, 1},        {1.015, 2, 1.02},    {99.995, 2, 100},
        {0.1 + 0.2, 2, 0.3},  {123.456, 1, 123.5},  {1234.5678, 3, 1234.568}, {0.1, 5, 0.1},
        {2.4, 0, 2},          {1e15 + 0.5, 0, 1e15}, {1e300, 2, 1e300},  {1e-300, 2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Round(c.value, c.digits), c.expected) << c.value << " at " << c.digits;
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(vb::Round(-0.4)));
    EXPECT_THROW(vb::Round(1.5, -1), vb::InvalidArgument);
}

// Int goes down to the next whole number and Fix cuts towards zero, so they differ on negative
// fractions.
TEST(VbIntFix, Table) {
    struct Case {
        double value, intValue, fixValue;
    } cases[] = {{2.7, 2, 2}, {-2.7, -3, -2}, {-2, -2, -2}, {0.5, 0, 0}, {-0.5, -1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(vb::Int(c.value), c.intValue) << c.value;
        EXPECT_EQ(vb::Fix(c.value), c.fixValue) << c.value;
    }
}

// Operands are rounded half to even before dividing: 6.5 and 4 become 6 and 4, giving 1 remainder
// 2. The quotient is cut towards zero and the remainder takes the sign of the first operand.
TEST(VbIntegerOperators, IntDivAndMod) {
    struct Case {
        double a, b;
        int quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1},   {-7, 2, -3, -1}, {7, -2, -3, 1}, {7.5, 2, 4, 0}, {6.5, 2, 3, 0},
        {2.5, 1.5, 1, 0}, {10, 3, 3, 1},  {-10, 3, -3, -1}, {6.5, 4, 1, 2}, {0, 5, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::IntDiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
        EXPECT_EQ(vb::Mod(c.a, c.b), c.remainder) << c.a << " Mod " << c.b;
    }
    const double minLong = std::numeric_limits<std::int32_t>::min();
    EXPECT_THROW(vb::IntDiv(minLong, -1), vb::Overflow);
    // The remainder is 0 although the quotient does not fit; C++ leaves % undefined for this pair
    // of 32-bit ints.
    EXPECT_EQ(vb::Mod(minLong, -1), 0);
    // 0.4 and -0.5 round to zero, so the divisor must be tested after rounding.
    for (double zero : {0.0, 0.4, -0.5}) {
        EXPECT_THROW(vb::IntDiv(1, zero), vb::DivisionByZero) << zero;
        EXPECT_THROW(vb::Mod(1, zero), vb::DivisionByZero) << zero;
    }
    // The quotient would fit, but the operand 3e9 does not.
    EXPECT_THROW(vb::IntDiv(3e9, 2), vb::Overflow);
}

// The three ways a box's text is read as a whole number.
TEST(VbWholeNumberOfText, RoundedCheckedClampedOrCut) {
    struct Caso {
        const char* testo;
        // Empty when the rounded value does not fit 32 bits, so a caller can tell that from a real
        // 0.
        std::optional<std::int32_t> lng;
        std::int32_t arrotondato, troncato; // within 1E6
    };
    const Caso casi[] = {
        {"", 0, 0, 0},
        {" 12abc", 12, 12, 12},
        {"2.5", 2, 2, 2},
        {"3.5", 4, 4, 3},
        {"-2.7", -3, -3, -2},
        {"2147483647", 2147483647, 1000000, 1000000},
        {"2147483648", std::nullopt, 1000000, 1000000},
        {"-9e12", std::nullopt, -1000000, -1000000},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(vb::ValLng(c.testo), c.lng);
        EXPECT_EQ(vb::ValArrotondato(c.testo, 1e6), c.arrotondato);
        EXPECT_EQ(vb::ValTroncato(c.testo, 1e6), c.troncato);
    }
    // Beyond a double: nothing from the checked reading, the runtime's error from the others.
    EXPECT_EQ(vb::ValLng("1e400"), std::nullopt);
    EXPECT_THROW(vb::ValArrotondato("1e400", 1e6), vb::Overflow);
}

} // namespace
