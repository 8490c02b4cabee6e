// The shock-absorber report lines: fixed character columns over 80 blanks, a "*" after
// what the list shows in bold.
#include "forecast/methods/StampaAmmortizzatori.h"

#include <gtest/gtest.h>

using namespace forecast::ammortizzatori;

namespace prova_stampa_ammortizzatori {

TEST(AmmortizzatoriStampa, TableReportMarksBoldCellsInTheirColumns) {
    TabellaStampa t;
    t.Data = "06/03/2009";
    t.NumeroEstrazione = "46 / 2009";
    t.InVetta = " 12 ";
    t.Nazionale = true;
    t.Righe.push_back({{"7 . 45   (+ 2)", true, 1}, "BA", " 12", " 30", "0,400", {" 3", true, 1}, {" 1", false, 0}});
    t.Righe.push_back({{"10  ", false, 0}, "CA", "  5", "  0", " ", {" 1", false, 0}, {"11", true, 1}});
    const auto righe = RapportoTabella(t);
    ASSERT_EQ(righe.size(), 10u);
    EXPECT_EQ(righe[0], "Quintara by Verdane - Ammortizzatori del Ritardo ");
    EXPECT_EQ(righe[1], "Data : 06/03/2009  - Estrazione: 46 / 2009 - Compresa ruota Nazionale");
    EXPECT_EQ(righe[2], "Il capolista attuale è in vetta da 12 estrazioni");
    EXPECT_EQ(righe[3], std::string(10, ' '));
    EXPECT_EQ(righe[5], "| Numero/i              | Ruota | R.P.D. | R. cronol. | Rapp. | Scala A | Scala B |");
    // Cells from characters 1, 29, 36, 47, 57, 68 and 78; the last mark is character 80.
    EXPECT_EQ(righe[8], "7 . 45   (+ 2)*             BA      12         30       0,400       3*        1 ");
    EXPECT_EQ(righe[9], "10                          CA       5          0                   1        11*");
}

} // namespace prova_stampa_ammortizzatori
