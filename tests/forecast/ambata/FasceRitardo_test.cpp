// The delay bands: the band limits for wheels and positions, and a period worked by hand on
// two wheels.
#include "FasceProva.h"

#include "forecast/ambata/FasceRitardo.h"

#include <gtest/gtest.h>

namespace {

TEST(FasceRitardo, LimitsScaleTheCycleToWheelsAndPositions) {
    struct Caso {
        int ruote, posizioni;
        std::array<std::int32_t, 5> superiori;
    };
    for (const Caso& c : {Caso{1, 5, {17, 35, 53, 71, 89}}, Caso{2, 5, {8, 18, 26, 36, 44}}, Caso{10, 5, {2, 4, 5, 7, 9}},
                          Caso{1, 4, {22, 45, 68, 90, 112}}, Caso{1, 1, {90, 180, 270, 360, 450}}}) {
        const auto l = forecast::CalcolaLimitiFasce(c.ruote, c.posizioni);
        for (std::size_t k = 1; k <= 5; ++k) {
            EXPECT_EQ(l.Superiore[k], c.superiori[k - 1]) << c.ruote << " " << c.posizioni << " " << k;
            EXPECT_EQ(l.Inferiore[k], k == 1 ? 0 : c.superiori[k - 2] + 1);
        }
        EXPECT_EQ(l.Inferiore[6], c.superiori[4] + 1);
        EXPECT_EQ(l.Superiore[6], 50000);
    }
    const auto una = forecast::CalcolaLimitiFasce(1, 5);
    EXPECT_EQ(forecast::CellaFascia(una, 10), "- 8");
    EXPECT_EQ(forecast::CellaFascia(una, 0), "-18");
    EXPECT_EQ(forecast::CellaFascia(una, 90), "+ 1");
    EXPECT_EQ(forecast::CellaFascia(una, 195), "+106");
}

TEST(FasceRitardo, TwoWheelsOverElevenDraws) {
    forecast::ParametriFasce p;
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 11;
    p.Ruote[1] = p.Ruote[2] = true;
    const auto r = forecast::CalcolaFasce(fasceprova::Undici(), p);
    EXPECT_EQ(r.RitardoAttuale[1], 0);
    EXPECT_EQ(r.RitardoAttuale[20], 1);
    EXPECT_EQ(r.RitardoAttuale[40], 11); // never met: every draw walked counts
    EXPECT_EQ(r.QuantitaEffettiva[1], 14);
    EXPECT_EQ(r.QuantitaEffettiva[2], 76);
    // Band 1 comes out in every draw; band 2 only in draw 10, after eight draws without it.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(forecast::RitardoSorte(r, s, 1, 5), "0 (0)");
        EXPECT_EQ(forecast::RitardoSorte(r, s, 2, 5), "1 (8)");
    }
    EXPECT_EQ(forecast::RitardoSorte(r, 1, 3, 5), "--");
    EXPECT_EQ(forecast::RitardoSorte(r, 2, 3, 5), "10 ( - )");
    EXPECT_EQ(forecast::RitardoSorte(r, 3, 6, 2), "--"); // no terno with two positions

    // A period that does not start before its end: no period pass.
    p.Periodo.Inizio = 11;
    const auto vuoto = forecast::CalcolaFasce(fasceprova::Undici(), p);
    EXPECT_EQ(forecast::RitardoSorte(vuoto, 1, 1, 5), "--");
    EXPECT_EQ(forecast::RitardoSorte(vuoto, 2, 1, 5), "0 ( - )");
    EXPECT_EQ(vuoto.QuantitaEffettiva[1], 14);
}

} // namespace
