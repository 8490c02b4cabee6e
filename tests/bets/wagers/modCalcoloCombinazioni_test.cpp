// Amounts laid out for the win lists and exact combination counts.
#include "bets/wagers/modCalcoloCombinazioni.h"

#include <algorithm>
#include <gtest/gtest.h>

using bets::CalcolaCombinazioni;
using bets::FormattaImporto;

// Up to eight digits the whole part gets thousands points and the text is padded to 13 characters,
// or 10 without decimals. From nine digits on the points go and the width is 16. Rounding comes
// before the layout, so 9.999 is laid out as 10,00.
TEST(FormattaImporto, LayoutByLengthOfWholePart) {
    struct Caso { double importo; bool senzaDecimali; std::string atteso; };
    const Caso casi[] = {
        {0, false, "         0,00"},
        {5.5, false, "         5,50"},
        {9.999, false, "        10,00"},
        {999.994, false, "       999,99"},
        {1234.5, false, "     1.234,50"},
        {12345, false, "    12.345,00"},
        {123456, false, "   123.456,00"},
        {1234567, false, " 1.234.567,00"},
        {12345678, false, "12.345.678,00"},
        {123456789, false, "    123456789,00"},
        {2147483647, false, "   2147483647,00"},
        {1234.5, true, "     1.234"},
        {7, true, "         7"},
        // Beyond 32 bits: the plain pattern, decimals kept even without them asked.
        {2147483648.0, false, "2147483648,00"},
        {3e10, true, "30000000000,00"},
    };
    for (const Caso& c : casi) EXPECT_EQ(FormattaImporto(c.importo, c.senzaDecimali), c.atteso) << c.importo;
}

// The sign uses up a padding place, so -5,50 is as wide as 5,50, while -12.345.678,00 has none
// left and grows to 14. The sign survives a whole part of zero, as in -0,75, but not an amount
// that rounds to zero.
TEST(FormattaImporto, NegativeAmountsUseTheAbsoluteValue) {
    struct Caso { double importo; std::string atteso; };
    const Caso casi[] = {
        {-5.5, "        -5,50"},
        {-1234.5, "    -1.234,50"},
        {-0.75, "        -0,75"},
        {-12345678, "-12.345.678,00"},
        {-123456789, "   -123456789,00"},
        {-0.001, "         0,00"},
    };
    for (const Caso& c : casi) EXPECT_EQ(FormattaImporto(c.importo), c.atteso) << c.importo;
}

// The first argument is how many are taken, the second out of how many. Overflow depends on the
// arguments and not on the result: 2 of 100000 has just ten digits and is refused, while 999 of
// 99999 is answered in full.
TEST(CalcolaCombinazioni, ExactCounts) {
    struct Caso { int k, n; std::string atteso; };
    const Caso casi[] = {
        {2, 90, "4.005"},
        {6, 90, "622.614.630"},
        {3, 10, "120"},
        {45, 90, "103.827.421.287.553.411.369.671.120"},
        {3, 1000, "166.167.000"},
        {0, 5, "1"},
        {5, 5, "1"},
        {6, 5, "0"},
        {-1, 5, "1"},
        {1, 999, "999"},
        {1, 1000, "1.000"},
        {1000, 2000, "Overflow"},
        {2, 100000, "Overflow"},
    };
    for (const Caso& c : casi) EXPECT_EQ(CalcolaCombinazioni(c.k, c.n), c.atteso) << c.k << " of " << c.n;
}

TEST(CalcolaCombinazioni, LargeCountsKeepEveryDigit) {
    // Drops the thousands points, so that sizes and substrings count digits.
    auto cifre = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
        return s;
    };
    // C(1000, 100) = 6.38505...e139: 140 digits, and exact, so not a run of zeros at the end.
    std::string c = cifre(CalcolaCombinazioni(100, 1000));
    EXPECT_EQ(c.size(), 140u);
    EXPECT_EQ(c.substr(0, 10), "6385051192");
    EXPECT_NE(c.substr(c.size() - 20), std::string(20, '0'));
    EXPECT_EQ(cifre(CalcolaCombinazioni(999, 99999)).size(), 2429u);
    // Symmetry is a cheap exactness check on a count far past any machine integer.
    EXPECT_EQ(CalcolaCombinazioni(300, 700), CalcolaCombinazioni(400, 700));
    std::string g = CalcolaCombinazioni(45, 90);
    EXPECT_NE(g.front(), '.');
    // Walks from the right in steps of three digits and a point; i > 3 stops it before the
    // unsigned i - 4 could wrap.
    for (std::size_t i = g.size(); i > 3; i -= 4) EXPECT_EQ(g[i - 4], '.');
}
