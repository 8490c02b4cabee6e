// Markers on a Bari archive worked by hand: the number 5 comes out in draws 1, 3 and 6;
// draw 5 has no Bari numbers.
#include "ArchiviProva.h"

#include "forecast/isotopy/Markers.h"

#include <gtest/gtest.h>

namespace forecast::isotopy {
namespace {

std::vector<common::RecordEstrazione> Archivio() {
    const prova::Ruota bari[] = {{5, 10, 20, 30, 40}, {1, 2, 3, 4, 6},     {5, 2, 7, 8, 9},
                                 {1, 11, 12, 13, 14}, {0, 0, 0, 0, 0},     {15, 16, 17, 18, 5}};
    const char* date[] = {"05/01/2021", "07/01/2021", "09/01/2021", "12/01/2021", "14/01/2021", "16/01/2021"};
    std::vector<common::RecordEstrazione> a;
    for (int d = 0; d < 6; ++d) a.push_back(prova::Estrazione(date[d], {bari[d]}));
    return a;
}

TEST(MarkersCalcolo, PositionsRankedAfterEachOuting) {
    const auto a = Archivio();
    ParametriMarkers p;
    p.Periodo.Fine = 6;
    p.Numero = 5;
    p.Colpi = 2;
    const RisultatoMarkers r = CalcolaMarkers(a, p);
    // Draw 5 is neither examined nor counted; the case of draw 6 has no following draw, and
    // the case of draw 3 stops at draw 5's missing numbers.
    EXPECT_EQ(r.Esaminate, 5);
    EXPECT_EQ(r.Uscite, 3);
    EXPECT_EQ(MarkersPosizione(r, 1), (std::vector<Riga>{{"1", "2"}, {"5", "1"}}));
    EXPECT_EQ(MarkersPosizione(r, 2), (std::vector<Riga>{{"2", "2"}, {"11", "1"}}));
    EXPECT_EQ(MarkersPosizione(r, 5), (std::vector<Riga>{{"6", "1"}, {"9", "1"}, {"14", "1"}}));
    EXPECT_EQ(TestoSortitePeriodo(5, r.Uscite, r.Esaminate, false),
              "Sortite del  5 nel periodo considerato :  3 su 5 estrazioni");
    // The printout keeps its words for one draw; the screen takes the singular.
    EXPECT_EQ(TestoSortitePeriodo(5, 0, 1, false), "Sortite del  5 nel periodo considerato :  0 su 1 estrazioni");
    EXPECT_EQ(TestoSortitePeriodo(5, 0, 1, true), "Sortite del  5 nel periodo considerato :  0 su 1 estrazione");
    EXPECT_EQ(TestoSortitePeriodo(5, 3, 5, true), "Sortite del  5 nel periodo considerato :  3 su 5 estrazioni");

    // Overlapping windows count the shared draw once for each case.
    p.Colpi = 3;
    EXPECT_EQ(CalcolaMarkers(a, p).Sortite[1][1], 3);
    // One following draw: position p ranks what position p drew right after.
    p.Colpi = 1;
    EXPECT_EQ(MarkersPosizione(CalcolaMarkers(a, p), 3), (std::vector<Riga>{{"3", "1"}, {"12", "1"}}));
}

TEST(MarkersCalcolo, NumberNeverDrawnAndWheelNotYetDrawn) {
    const auto a = Archivio();
    ParametriMarkers p;
    p.Periodo.Fine = 6;
    p.Numero = 90;
    const RisultatoMarkers r = CalcolaMarkers(a, p);
    EXPECT_EQ(r.Uscite, 0);
    for (int q = 1; q <= 5; ++q) EXPECT_TRUE(MarkersPosizione(r, q).empty());
    p.Ruota = 11;
    EXPECT_EQ(CalcolaMarkers(a, p).Esaminate, 0) << "Nazionale holds no numbers here";
    // An end before the start examines nothing.
    p.Ruota = 1;
    p.Periodo.Inizio = 4;
    p.Periodo.Fine = 3;
    EXPECT_EQ(CalcolaMarkers(a, p).Esaminate, 0);
}

TEST(MarkersCalcolo, SixRowsAtMostTiesByAscendingNumber) {
    std::vector<common::RecordEstrazione> a{prova::Estrazione("05/01/2021", {{7, 1, 2, 3, 4}})};
    for (int d = 0; d < 8; ++d) a.push_back(prova::Estrazione("07/01/2021", {{80 - d, 1, 2, 3, 4}}));
    ParametriMarkers p;
    p.Periodo.Fine = 1;
    p.Numero = 7;
    p.Colpi = 18;
    const auto righe = MarkersPosizione(CalcolaMarkers(a, p), 1);
    EXPECT_EQ(righe, (std::vector<Riga>{{"73", "1"}, {"74", "1"}, {"75", "1"}, {"76", "1"}, {"77", "1"}, {"78", "1"}}));
}

} // namespace
} // namespace forecast::isotopy
