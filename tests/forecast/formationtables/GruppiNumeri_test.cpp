// Groups of numbers typed as 12-57-80: quadratures, convergences, the numbers looked for
// and the one-step shifts.
#include "forecast/formationtables/GruppiNumeri.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::quarnel;

TEST(QuarnelGruppi, QuadratureCompletesTheSquareOfEveryBaseNumber) {
    struct Caso {
        const char* base;
        std::array<std::string, 3> attese;
    };
    // For a base n the results are 90-n, n+45 and 45-n, each brought back into 1..90. So 57 gives
    // 33, then 102 becomes 12, and -12 becomes 78. A 0 is written as 90, which is why 45 yields
    // two of them. Repeated numbers stay, and 05 counts as 5.
    const std::vector<Caso> casi{
        {"1", {"89", "46", "44"}},   {"46", {"44", "1", "89"}},   {"45", {"45", "90", "90"}},
        {"90", {"90", "45", "45"}},  {"5-5", {"85-85", "50-50", "40-40"}}, {"05", {"85", "50", "40"}},
        {"12-57-80", {"78-33-10", "57-12-35", "33-78-55"}},
    };
    for (const Caso& c : casi) {
        const auto q = Quadratura(c.base);
        ASSERT_TRUE(q) << c.base;
        EXPECT_EQ(*q, c.attese) << c.base;
    }
    // One bad piece refuses the whole text: 12- ends in an empty piece, and the last entry does
    // not fit a 32-bit int.
    for (const char* sbagliata : {"12-", "0", "91", "5--6", "x", "99999999999"}) EXPECT_FALSE(Quadratura(sbagliata)) << sbagliata;
}

TEST(QuarnelGruppi, ConvergencesAreTheCommonNumbersInAscendingOrder) {
    using E = EsitoConvergenze;
    struct Caso {
        const char *primo, *secondo;
        E esito;
        std::string comuni;
        int a, b, quante;
    };
    // The first group is judged before the second: 5-5 against 1e400 reports the repeat, not the
    // number too large for a double. Having nothing in common is still Fatto, with both sizes
    // counted.
    const std::vector<Caso> casi{
        {"1-2-3", "3-4-5", E::Fatto, "3", 3, 3, 1},
        {"1-2", "3-4", E::Fatto, "", 2, 2, 0},
        {"50-10", "10-50", E::Fatto, "10-50", 2, 2, 2},
        {"7-8-9", "7-8-9", E::Fatto, "7-8-9", 3, 3, 3},
        {"1-2", "5-5", E::DoppioSecondo, "", 0, 0, 0},
        {"5-5", "1", E::DoppioPrimo, "", 0, 0, 0},
        {"5--6", "1", E::FuoriPrimo, "", 0, 0, 0},
        {"5", "5-", E::FuoriSecondo, "", 0, 0, 0},
        {"5-5", "1e400", E::DoppioPrimo, "", 0, 0, 0},
        {"1e400", "1", E::NonLeggibile, "", 0, 0, 0},
        {"1", "3-99999999999", E::NonLeggibile, "", 0, 0, 0},
    };
    for (const Caso& c : casi) {
        const Convergenze r = TrovaConvergenze(c.primo, c.secondo);
        EXPECT_EQ(r.Esito, c.esito) << c.primo << " / " << c.secondo;
        // Refused rows carry filler zeros, so their counts are not compared.
        if (c.esito != E::Fatto) continue;
        EXPECT_EQ(r.Comuni, c.comuni) << c.primo;
        EXPECT_EQ(r.Primo, c.a);
        EXPECT_EQ(r.Secondo, c.b);
        EXPECT_EQ(r.Quante, c.quante);
    }
}

TEST(QuarnelGruppi, NumbersLookedForAreFlaggedOnceAndRefusedOutsideRange) {
    // Flags are indexed by the number itself, so three 7s set a single flag.
    const auto r = NumeriRicercati("7-7-7-12x");
    ASSERT_TRUE(r);
    EXPECT_TRUE((*r)[7]);
    EXPECT_TRUE((*r)[12]) << "a piece is read up to its first non-digit";
    EXPECT_EQ(std::count(r->begin(), r->end(), true), 2);
    for (const char* sbagliata : {"5-95", "5--6", "0"}) EXPECT_FALSE(NumeriRicercati(sbagliata)) << sbagliata;
}

TEST(QuarnelGruppi, ShiftsWrapRoundTheNinetyAndKeepThePieces) {
    struct Caso {
        const char* testo;
        int verso;
        const char* atteso;
    };
    // Unlike Quadratura, a shift accepts unreadable pieces and treats them as 0: the empty end of
    // 90-5- goes up to 1, and x goes down to 90.
    for (const Caso& c : std::vector<Caso>{{"90-5-", 1, "1-6-1"}, {"1-x", -1, "90-90"}, {"07", 1, "8"},
                                           {"45-1", -1, "44-90"}, {"", 1, "1"}})
        EXPECT_EQ(SpostaGruppo(c.testo, c.verso), c.atteso) << c.testo;
}

} // namespace
