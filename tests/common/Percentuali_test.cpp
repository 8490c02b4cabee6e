#include "common/Context.h"
#include "common/Lotto.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

TEST(Percentuali, ShareOfTheEnumerationDone) {
    ResetContext();
    using Routine = std::string (*)(std::int32_t, std::int32_t);
    struct Caso {
        Routine routine;
        std::int32_t n, q;
        const char* atteso;
    } casi[] = {
        {PercentualeTerzine, 20, 0, "0"},
        {PercentualeTerzine, 20, 20, "100"},
        {PercentualeTerzine, 20, 1, "15"},   // (1140 - 969) * 100 / 1140 = 15.0
        {PercentualeTerzine, 20, 11, "93"},  // C(9, 3) = 84 counts too: 92.6
        {PercentualeTerzine, 20, 19, "100"}, // one number left, no combination left
        {PercentualeQuartine, 90, 1, "4"},   // 4/90 = 4.4
        {PercentualeCinquine, 90, 45, "97"},
        {PercentualeDecine, 10, 0, "0"},
        {PercentualeDecine, 10, 1, "100"},
        {PercentualeSestine, 5, 0, "100"},   // no combination at all: nothing to do, no 0/0
        {PercentualeNovine, 90, 95, "100"},  // q past n is held at n
        {PercentualeOttine, 95, 0, "0"},     // n past the table is held at 90
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.n << "/" << c.q);
        EXPECT_EQ(c.routine(c.n, c.q), c.atteso);
    }
}

TEST(Percentuali, TableHoldsTheCountsOfTheLastCall) {
    ResetContext();
    PercentualeDecine(20, 0);
    const auto& t = ctx().TabellaCombinazioni;
    EXPECT_EQ(t[90], 5720645481903.0);
    EXPECT_EQ(t[10], 1.0);
    EXPECT_EQ(t[9], 0.0);
    PercentualeTerzine(20, 11);
    EXPECT_EQ(t[20 - 11], 84.0) << "the remaining count is right below ten numbers";
    EXPECT_EQ(t[3], 1.0);
    EXPECT_EQ(t[2], 0.0);
    PercentualeSettine(20, 1);
    EXPECT_EQ(t[20], 77520.0);
}

} // namespace
