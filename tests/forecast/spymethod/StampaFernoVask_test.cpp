/*
 * Checks the FernoVask report text: header lines that vary with the period kind and the positions,
 * then a data row of fixed width. The header tests change one record step by step, so each call
 * depends on the assignments before it.
 */
#include "forecast/spymethod/StampaFernoVask.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace forecast::metodospia;

namespace {

TEST(SpyMethodRapporto, HeaderLinesByPeriodAndPositions) {
    TestataFernoVask t;
    t.RuoteRicerca = "BA ";
    t.RuoteGioco = " Tutte";
    t.Dal = "05/01/2021", t.Al = "16/01/2021", t.Estrazioni = "1000", t.Sortite = "20", t.Colpi = "5";
    auto h = RigheTestata(t);
    EXPECT_EQ(h[0], " Modulo FernoVask - Ruota/e di ricerca numeri spia: BA  - Ruota/e ricerca numeri spiati:  Tutte");
    EXPECT_EQ(h[1], " Ricerca effettuata dal 05/01/2021 al 16/01/2021 per 5 colpi");
    EXPECT_EQ(h[2], "");
    EXPECT_EQ(h[3].size(), 135u);
    EXPECT_EQ(h[4].size(), 135u);
    // Periodo selects which fields the line uses: the dates by default, Estrazioni for 1, Sortite
    // for 2. The other fields stay filled but do not appear.
    t.Periodo = 1;
    EXPECT_EQ(RigheTestata(t)[1], " Ricerca effettuata sulle ultime 1000 estrazioni per 5 colpi");
    t.Periodo = 2;
    t.PosizioniSpiati = "2' ";
    h = RigheTestata(t);
    EXPECT_EQ(h[1], " Ricerca effettuata sulle ultime 20 sortite del numero spia per 5 colpi");
    EXPECT_EQ(h[2], " Posizione di ricerca dei numeri spiati: 2' ");
    // Without a positions line the file has no such line.
    t.PosizioniSpiati.clear();
    EXPECT_EQ(RapportoFernoVask(t, {}).size(), 8u);
}

TEST(SpyMethodRapporto, RowLineIsFixedWidthAndCutsTheLastValue) {
    const ValoriRiga v{"   5", "BA", "tutte", " 7", "BA", "tutte", "3/3", "100,0", "  0", "  1", "  0", " ",
                       "+48", "No", "12 45 67 89 90 11"};
    const std::string r = RigaFileFernoVask(v);
    ASSERT_EQ(r.size(), 130u);
    EXPECT_EQ(r.substr(0, 12), "  5    BA   ");
    EXPECT_EQ(r.substr(25, 2), " 7");
    EXPECT_EQ(r.substr(49, 3), "3/3");
    EXPECT_EQ(r.substr(92, 3), "+48");
    // This column starts at offset 117 of 130, so the 17-character value is cut in the middle of
    // its fifth number, 90.
    EXPECT_EQ(r.substr(117), "12 45 67 89 9") << "the precursors keep 13 characters";
}

} // namespace
