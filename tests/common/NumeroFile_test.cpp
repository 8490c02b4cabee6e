// The one reading of a number a file holds: the number as written, or none.
#include "common/NumeroFile.h"

#include <gtest/gtest.h>

namespace {

TEST(NumeroFile, ReadsAWrittenNumberAndRefusesAnythingElse) {
    using common::NumeroFile;
    struct Caso {
        std::string_view campo;
        std::int32_t minimo, massimo;
        std::optional<std::int32_t> atteso;
    } casi[] = {
        {"  125 ", 0, 999, 125},
        {std::string_view("7\0\0", 3), 0, 99, 7}, // a field padded with zero bytes
        {"\t-3", -10, 10, -3},
        {"+4", 0, 10, 4},
        {"0", 0, 0, 0},
        {"", 0, 99, std::nullopt},
        {"   ", 0, 99, std::nullopt},
        {"-", -9, 9, std::nullopt},
        {"1d999", 0, 2147483647, std::nullopt}, // an exponent past any number
        {"1e3", 0, 2147483647, std::nullopt},
        {"12a", 0, 99, std::nullopt}, // never the number the text starts with
        {"1 2", 0, 99, std::nullopt},
        {"1,5", 0, 99, std::nullopt},
        {"&H10", 0, 99, std::nullopt},
        {"91", 1, 90, std::nullopt},
        {"0", 1, 90, std::nullopt},
        {"2147483647", 0, 2147483647, 2147483647},
        {"-2147483648", -2147483647 - 1, 0, -2147483647 - 1},
        {"2147483648", 0, 2147483647, std::nullopt},
        {"99999999999999999999", 0, 2147483647, std::nullopt},
    };
    for (const Caso& c : casi) EXPECT_EQ(NumeroFile(c.campo, c.minimo, c.massimo), c.atteso) << "\"" << c.campo << "\"";
}

} // namespace
