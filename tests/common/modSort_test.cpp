/*
 * Checks the sorting of numbers and texts in place between two indexes that both belong to the
 * range, and what happens when those indexes are empty, reversed or outside the vector.
 */
#include "common/Errore.h"
#include "common/modSort.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

TEST(Ordina, NumbersAscendingInTheirRange) {
    std::vector<std::int16_t> a{0, 5, 3, 5, 1};
    OrdinaInteri(a, 1, 4);
    EXPECT_EQ(a, (std::vector<std::int16_t>{0, 1, 3, 5, 5}));

    std::vector<std::int32_t> l{-2, 7, 0};
    OrdinaLong(l, 0, 2);
    EXPECT_EQ(l, (std::vector<std::int32_t>{-2, 0, 7}));

    std::vector<std::int32_t> parte{9, 8, 7, 6, 5, 4};
    // Only indexes 2 to 4 are sorted: 7, 6, 5 become 5, 6, 7.
    OrdinaLong(parte, 2, 4);
    EXPECT_EQ(parte, (std::vector<std::int32_t>{9, 8, 5, 6, 7, 4})) << "elements outside the range stay";

    std::vector<std::int16_t> v{3, -1, 2};
    OrdinaVettore(v);
    EXPECT_EQ(v, (std::vector<std::int16_t>{-1, 2, 3}));

    // Long runs of equal values are a hard case for some partition sorts.
    std::vector<std::int16_t> uguali(2000, 7);
    uguali[1000] = 1;
    OrdinaVettore(uguali);
    EXPECT_EQ(uguali.front(), 1);
    EXPECT_EQ(uguali.back(), 7);
}

TEST(Ordina, TextsByCharacterCode) {
    std::vector<std::string> t{"", "b", "B", "a", "ab"};
    OrdinaStringhe(t, 1, 4);
    EXPECT_EQ(t, (std::vector<std::string>{"", "B", "a", "ab", "b"}));
    std::vector<std::string> accenti{"\xC3\xA8", "z", "e"};
    OrdinaStringhe(accenti, 0, 2);
    // The first byte of the accented letter is C3, above the 7A of z, so it sorts last.
    EXPECT_EQ(accenti, (std::vector<std::string>{"e", "z", "\xC3\xA8"}));
}

TEST(Ordina, EmptyRangesAndBadBounds) {
    std::vector<std::int16_t> a{3, 2, 1};
    OrdinaInteri(a, 2, 2);
    OrdinaInteri(a, 2, 0);
    // Reversed bounds mean an empty range, even when both lie outside the vector.
    OrdinaInteri(a, 50, -3);
    EXPECT_EQ(a, (std::vector<std::int16_t>{3, 2, 1}));
    EXPECT_THROW(OrdinaInteri(a, 0, 3), ErroreRuntime);
    EXPECT_THROW(OrdinaInteri(a, -1, 1), ErroreRuntime);
    // The bounds are refused before any element moves.
    EXPECT_EQ(a, (std::vector<std::int16_t>{3, 2, 1}));
}

} // namespace
