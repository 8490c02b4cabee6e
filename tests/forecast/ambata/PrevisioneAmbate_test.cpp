// The ambata forecast on ten draws of one wheel worked by hand, for each of the three rules.
#include "AmbateProva.h"

#include "forecast/ambata/PrevisioneAmbate.h"

#include <gtest/gtest.h>

using forecast::RegolaAmbate;

namespace {

// Each row reads number:value,delay,draws within which it is due, so one list comparison checks
// contents and order.
std::vector<std::string> Righe(RegolaAmbate regola, std::int32_t estrazioni = 10) {
    forecast::ParametriPrevisioneAmbate p;
    p.Fine = 10;
    p.Estrazioni = estrazioni;
    p.Ruote[1] = true;
    p.Regola = regola;
    std::vector<std::string> out;
    for (const auto& r : forecast::CalcolaPrevisioneAmbate(ambateprova::Dieci(), p).Righe)
        out.push_back(std::to_string(r.Numero) + ":" + std::to_string(r.Valore) + "," + std::to_string(r.Ritardo) + "," +
                      std::to_string(r.Entro));
    return out;
}

using V = std::vector<std::string>;

// 62 would be due in 5 - 1 = 4 draws but is absent, while 60 with delay 2 is listed. 76 is due in
// 10 - 5 = 5, the last distance accepted.
TEST(PrevisioneAmbate, CyclicityListsOutingsDueWithinFiveDraws) {
    // 2: 10 / 2 - 4 = 1; 3: 10 - 6 = 4; 60 and 61: 5 - 2 = 3; 1: 2.5 - 3 rounds to 0; 5 has delay 1.
    EXPECT_EQ(Righe(RegolaAmbate::Ciclicita),
              (V{"2:2,4,1", "3:1,6,4", "60:2,2,3", "61:2,2,3", "70:1,7,3", "71:1,7,3", "72:1,6,4", "73:1,6,4", "74:1,6,4",
                 "75:1,6,4", "76:1,5,5", "77:1,5,5", "78:1,5,5", "79:1,5,5"}));
}

// In the rows the last figure is value minus delay plus 2: 76 has gap 4 and delay 5, giving 1; 80
// has gap 5 and delay 4, giving 3.
TEST(PrevisioneAmbate, PrevalentDelayKeepsTheGapThatReachedItsCountFirst) {
    // 62: gaps 0 then 7, each once: 0 stays; delay 1 is within one of it.
    EXPECT_EQ(Righe(RegolaAmbate::RitardoPrevalente),
              (V{"62:0,1,1", "63:0,1,1", "64:1,1,2", "65:1,1,2", "66:1,0,3", "67:1,0,3", "76:4,5,1", "77:4,5,1", "78:4,5,1",
                 "79:4,5,1", "80:5,4,3", "81:5,4,3", "82:5,4,3", "83:5,4,3"}));
}

// 66 has gaps 1 and 7, mean 4, and delay 0, so it drops out here although its prevalent gap of 1
// kept it in.
TEST(PrevisioneAmbate, MeanDelayRoundsHalvesToEven) {
    // 60: gaps 0 and 6, mean 3; 62: gaps 0 and 7, mean 3.5 rounds to 4, too far from delay 1.
    EXPECT_EQ(Righe(RegolaAmbate::RitardoMedio),
              (V{"60:3,2,3", "61:3,2,3", "76:4,5,1", "77:4,5,1", "78:4,5,1", "79:4,5,1", "80:5,4,3", "81:5,4,3", "82:5,4,3",
                 "83:5,4,3"}));
}

TEST(PrevisioneAmbate, APeriodBeforeTheFirstDrawStartsAtItAndUnmetNumbersTakeTheWholeWalk) {
    forecast::ParametriPrevisioneAmbate p;
    p.Fine = 10;
    p.Estrazioni = 180;
    p.Ruote[1] = true;
    const auto r = forecast::CalcolaPrevisioneAmbate(ambateprova::Dieci(), p);
    // Counting 180 draws back from draw 10 would start at -169, so the start is raised to 1.
    EXPECT_EQ(r.Inizio, 1);
    EXPECT_EQ(r.RitardoAttuale[1], 3);
    EXPECT_EQ(r.RitardoAttuale[6], 0);
    EXPECT_EQ(r.RitardoAttuale[40], 10);
    // The cycle must use the 10 draws walked, not the 180 asked for: with 180, number 2 would give
    // 90 - 4 = 86 and leave the list.
    EXPECT_EQ(Righe(RegolaAmbate::Ciclicita, 180), Righe(RegolaAmbate::Ciclicita));
}

TEST(PrevisioneAmbate, DrawsFromCyclesAndTheLastColumn) {
    EXPECT_EQ(forecast::EstrazioniDaCicli(10, 1), 180);
    // 180 / 11 is 16.36, cut to 16; zero cycles gives 0 instead of a division.
    EXPECT_EQ(forecast::EstrazioniDaCicli(10, 11), 16);
    EXPECT_EQ(forecast::EstrazioniDaCicli(10, 0), 0);
    EXPECT_EQ(forecast::TestoEntro(1), " 1 estrazione");
    EXPECT_EQ(forecast::TestoEntro(3), " 3 estrazioni");
}

} // namespace
