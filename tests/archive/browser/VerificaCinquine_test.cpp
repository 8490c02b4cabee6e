#include "archive/browser/VerificaCinquine.h"

#include <gtest/gtest.h>

using archive::VerificaCinquine;

namespace {
const std::vector<std::string> DueCinquine{"5 23 47 61 88", "23 5 90 61 7"};

std::vector<std::string> Testi(const std::vector<archive::RigaVerifica>& righe) {
    std::vector<std::string> t;
    for (const auto& r : righe) t.push_back(r.Testo + "|" + r.Conteggio);
    return t;
}
} // namespace

TEST(VerificaCinquine, AmbiInAscendingOrderCountedAcrossEntries) {
    const auto r = Testi(VerificaCinquine(DueCinquine, archive::VerificaAmbi));
    ASSERT_EQ(r.size(), 17u);
    EXPECT_EQ(r[0], " 5 -  7|   1");
    EXPECT_EQ(r[1], " 5 - 23|   2");
    EXPECT_EQ(r[2], " 5 - 47|   1");
    EXPECT_EQ(r[3], " 5 - 61|   2");
    EXPECT_EQ(r[4], " 5 - 88|   1");
    EXPECT_EQ(r[5], " 5 - 90|   1");
    EXPECT_EQ(r[6], " 7 - 23|   1");
    EXPECT_EQ(r.back(), "61 - 90|   1");
    EXPECT_NE(std::find(r.begin(), r.end(), "23 - 61|   2"), r.end());
}

TEST(VerificaCinquine, NumbersAndDecine) {
    EXPECT_EQ(Testi(VerificaCinquine(DueCinquine, archive::VerificaEstratti)),
              (std::vector<std::string>{" 5   |   2", " 7   |   1", "23   |   2", "47   |   1", "61   |   2",
                                        "88   |   1", "90   |   1"}));
    // Nine rows always; 10 is in the row labelled 0 and 90 in the row labelled 8.
    const auto estratti = Testi(VerificaCinquine({"10 90 11 12 81"}, archive::VerificaEstrattiInDecina));
    EXPECT_EQ(estratti, (std::vector<std::string>{" 0   |   1", " 1   |   2", " 2   |   0", " 3   |   0", " 4   |   0",
                                                  " 5   |   0", " 6   |   0", " 7   |   0", " 8   |   2"}));
    const auto ambi = Testi(VerificaCinquine({"10 90 11 12 81", "10 90 11 12 81"}, archive::VerificaAmbiInDecina));
    EXPECT_EQ(ambi[1], " 1   |   2"); // 11-12, twice: a cinquina copied twice counts twice
    EXPECT_EQ(ambi[8], " 8   |   2"); // 81-90
    EXPECT_EQ(ambi[0], " 0   |   0");
}

TEST(VerificaCinquine, FourDigitCountsTakeFiveCharacters) {
    const std::vector<std::string> molte(1234, "1 2 3 4 5");
    EXPECT_EQ(VerificaCinquine(molte, archive::VerificaEstratti)[0].Conteggio, " 1234");
}
