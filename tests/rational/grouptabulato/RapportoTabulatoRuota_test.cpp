// The single-wheel tabulato's report lines, page titles and default file name.
#include "rational/grouptabulato/RapportoTabulatoRuota.h"

#include <gtest/gtest.h>

namespace {

using namespace rational::grouptabulato;
using rational::seguito::Famiglia;
using rational::seguito::GruppiDi;

TEST(RapportoTabulatoRuota, LinesPerNumberInItsOwnGroup) {
    std::vector<std::int32_t> t(91 * 91, 0);
    t[12 * 91 + 11] = 2;  // 20
    t[12 * 91 + 20] = 9;  // 90
    t[12 * 91 + 12] = 10; // 91
    t[10 * 91 + 90] = 18; // 99 (cadenza 0)
    const auto decine = RapportoTabulatoRuota(t, GruppiDi(Famiglia::Decine), "BARI", "15/01/2024");
    ASSERT_EQ(decine.size(), 92u);
    EXPECT_EQ(decine[0], "BARI probabilità di uscita dei numeri in decina al 15/01/2024");
    EXPECT_EQ(decine[1], std::string(10, ' '));
    EXPECT_EQ(decine[13], "Num. 12 :  20    91   " + std::string("  S   ") + "  S   " + "  S   " + "  S   " + "  S   " + "  S   " +
                              "  S   " + " 90   ");
    EXPECT_EQ(decine[2], "Num.  1 : " + [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += "  S   ";
        return s;
    }());

    const auto cadenze = RapportoTabulatoRuota(t, GruppiDi(Famiglia::Cadenze), "ROMA", "x");
    EXPECT_EQ(cadenze[0], "ROMA probabilità di uscita dei numeri in cadenza al x");
    // Nine cells, those of 10, 20, ..., 90 for number 10.
    EXPECT_EQ(cadenze[11].size(), 10u + 9u * 6u);
    EXPECT_EQ(cadenze[11].substr(10 + 8 * 6), " 99   ");
    EXPECT_EQ(RapportoTabulatoRuota(t, GruppiDi(Famiglia::SestineLumira), "ROMA", "x")[2].size(), 10u + 6u * 6u);
}

TEST(RapportoTabulatoRuota, PageTitles) {
    EXPECT_EQ(TitoloPaginaTabulato(Famiglia::Decine, 1, "BARI", 3),
              "BARI   Probabilità d'uscita dei numeri da  1 a 10  (entro il 3' colpo)");
    EXPECT_EQ(TitoloPaginaTabulato(Famiglia::Decine, 3, "BARI", 0), "BARI   Probabilità d'uscita dei numeri da 21 a 30 ");
    EXPECT_EQ(TitoloPaginaTabulato(Famiglia::Cadenze, 0, "ROMA", 0), "ROMA   Probabilità d'uscita dei numeri in cadenza  0");
    EXPECT_EQ(TitoloPaginaTabulato(Famiglia::Figure, 9, "ROMA", 2),
              "ROMA   Probabilità d'uscita dei numeri in figura  9 (entro il 2' colpo)");
    EXPECT_EQ(TitoloPaginaTabulato(Famiglia::SestineLumira, 12, "ROMA", 0),
              "ROMA   Probabilità d'uscita dei numeri in sestina  12");
}

TEST(RapportoTabulatoRuota, DefaultFileName) {
    EXPECT_EQ(FileTabulatoRuota("BA", "15/01/2024"), "BA150124");
    EXPECT_EQ(FileTabulatoRuota("NZ", "03/11/2005"), "NZ031105");
}

} // namespace
