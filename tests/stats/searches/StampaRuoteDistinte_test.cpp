// The wheel-by-wheel report as text: the searched numbers' caption, its pieces, and the
// rows laid at fixed columns with over-long values cut to their field.
#include "ArchiviProva.h"

#include "common/ArchivioLotto.h"
#include "stats/searches/StampaRuoteDistinte.h"

namespace {

class RuoteDistinteRapporto : public prova::Cartella {};

TEST_F(RuoteDistinteRapporto, NumbersCaptionKeepsThirtyNineNumbersThenDots) {
    // Each number is padded to two characters, so 5 takes a leading blank.
    EXPECT_EQ(stats::TestoNumeriCercati({5, 12, 90}), "Numeri :  5 -12 -90 ");
    EXPECT_EQ(stats::TestoNumeriCercati({}), "");
    std::vector<int> tanti;
    for (int n = 1; n <= 41; ++n) tanti.push_back(n);
    const std::string s = stats::TestoNumeriCercati(tanti, "Figure : ");
    EXPECT_EQ(s.substr(0, 14), "Figure :  1 - ");
    EXPECT_EQ(s.substr(s.size() - 11), "39 -... ...") << s;
    // 77 and 76 characters leave 47 for a third piece.
    EXPECT_EQ(stats::PezziDiTesto(std::string(200, 'x'), {77, 76}, 4).size(), 3u);
    // At 78 characters a piece, 400 would need six; the limit stops at four.
    EXPECT_EQ(stats::PezziDiTesto(std::string(400, 'x'), {78}, 4).size(), 4u) << "at most four pieces";
}

TEST_F(RuoteDistinteRapporto, RowsFallBetweenTheBarsOfTheHeading) {
    Lotto({prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})});
    common::CaricaNomiRuote();
    stats::DatiRuoteDistinte d;
    d.Descrizione = "Estratti dal 05/01/2021 al 16/01/2021";
    d.Numeri = "Numeri : 12 ";
    // The time is passed in as text, which lets the title line be compared exactly.
    d.DataOra = "17/12/2026 - 10:00:00";
    d.Restrizioni = "     Non sono state applicate restrizioni nella ricerca";
    // Only the first wheel gets values, in the order of the heading's columns. The seven-digit one
    // is there to overflow its field.
    d.Righe[0] = {"1234", "3", "12", "1234567", "5"};
    const auto righe = stats::RapportoRuoteDistinte(d);
    ASSERT_EQ(righe.size(), 23u);
    EXPECT_EQ(righe[1], std::string(10, ' ') + "Quintara by Verdane - Ricerca numeri - 17/12/2026 - 10:00:00");
    EXPECT_EQ(righe[4], "  Numeri : 12 ");
    EXPECT_EQ(righe[10], "  | Ruota | Estraz.| Uscite teor.| Uscite effett.| Ritardo max | Ritardo att.|");
    // The longest delay keeps its first six digits, 123456, so the column after it does not move.
    EXPECT_EQ(righe[13], "     BA      1234            3            12         123456              5 ");
    // A wheel without values still gets its label and is filled with blanks to the same 75
    // characters: 7 and 68.
    EXPECT_EQ(righe[14], "     CA" + std::string(68, ' '));
    EXPECT_EQ(righe[13].size(), 75u);
}

} // namespace
