// The objective values worked by hand on five draws: delays within the look-back, the
// frequency window of N counted draws, all wheels, the index and the table's marks.
#include "ValoriOggettiviProva.h"

#include "stats/geometry/ValoriOggettivi.h"

#include <gtest/gtest.h>

namespace {

using stats::CalcolaValoriOggettivi;
using stats::ParametriValoriOggettivi;
using stats::SegnoCella;

ParametriValoriOggettivi ParametriValori(std::int32_t n, std::array<bool, 6> posizioni = {false, true, true, true, true, true}) {
    ParametriValoriOggettivi p;
    p.Fine = 5;
    p.N = n;
    p.Posizioni = posizioni;
    return p;
}

TEST(ValoriOggettivi, DelaysCountTheWheelsCompleteDrawsBackFromTheEnd) {
    const auto a = valorioggettiviprova::Archivio();
    const auto r = CalcolaValoriOggettivi(a, ParametriValori(10));
    struct Caso {
        int numero, ruota, ritardo;
    };
    for (const Caso& c : std::vector<Caso>{
             {17, 1, 0}, {12, 1, 1}, {10, 1, 2}, {11, 1, 2}, {6, 1, 2}, {1, 1, 2}, {2, 1, 3},  // Bari
             {1, 11, 2}, {2, 11, 3},                                                       // Nazionale as Bari
             {49, 2, 0}, {39, 2, 2}, {34, 2, 3}, {1, 2, 4}, {30, 2, 4},                     // Cagliari
             {90, 1, 0}, {30, 1, 0},  // never met: 0, as the table has always shown it
             // All wheels count a draw where one of them drew whole: the third counts, Cagliari
             // drew it; 30 only on Cagliari.
             {1, 0, 3}, {30, 0, 4}, {90, 0, 5},
         })
        EXPECT_EQ(r.Ritardo[static_cast<std::size_t>(c.numero)][static_cast<std::size_t>(c.ruota)], c.ritardo)
            << c.numero << " on " << c.ruota;
    EXPECT_EQ(r.EstrazioniContate, 5) << "fewer draws than N: the count reaches draw 1";
    EXPECT_EQ(r.Frequenza[1][1], 2);
    EXPECT_EQ(r.Frequenza[1][2], 1);
    EXPECT_EQ(r.Frequenza[1][0], 10 * 2 + 1) << "the sum of the eleven wheels";
}

TEST(ValoriOggettivi, FrequenciesCoverTheLastNCountedDraws) {
    const auto a = valorioggettiviprova::Archivio();
    auto r = CalcolaValoriOggettivi(a, ParametriValori(3));
    EXPECT_EQ(r.EstrazioniContate, 3);
    EXPECT_EQ(r.Frequenza[10][1], 1) << "read before the gap in the third draw";
    EXPECT_EQ(r.Frequenza[1][1], 0);
    EXPECT_EQ(r.Ritardo[1][0], 3);
    r = CalcolaValoriOggettivi(a, ParametriValori(4));
    EXPECT_EQ(r.Frequenza[1][1], 1);
    EXPECT_DOUBLE_EQ(r.Indice(1, 1), 1.0 / 4 * 2);
    EXPECT_DOUBLE_EQ(r.Indice(17, 1), 1.0 / 4) << "delay 0: frequency / N";
    // The all-wheels delay never exceeds the draws the frequency count took.
    r = CalcolaValoriOggettivi(a, ParametriValori(1));
    EXPECT_EQ(r.Ritardo[1][0], 1);
}

TEST(ValoriOggettivi, ChosenPositionsAndRestrictionsNarrowTheCount) {
    const auto a = valorioggettiviprova::Archivio();
    auto r = CalcolaValoriOggettivi(a, ParametriValori(10, {false, true, false, false, false, false}));
    EXPECT_EQ(r.Ritardo[1][1], 3) << "its second-position outing is not counted";
    EXPECT_EQ(r.Frequenza[1][1], 1);
    EXPECT_EQ(r.Frequenza[18][1], 0);

    // 4 January excluded: it counts for neither delays nor frequencies.
    auto p = ParametriValori(3);
    p.Filtro.Estrazioni.Attivo = true;
    p.Filtro.Estrazioni.Giorno.fill(true);
    for (auto& mese : p.Filtro.Estrazioni.GiornoMese) mese.fill(true);
    p.Filtro.Estrazioni.GiornoMese[1][4] = false;
    r = CalcolaValoriOggettivi(a, p);
    EXPECT_EQ(r.Ritardo[10][1], 1);
    EXPECT_EQ(r.Ritardo[1][1], 1);
    EXPECT_EQ(r.Ritardo[12][1], 0) << "only in the excluded draw";
    EXPECT_EQ(r.Frequenza[1][1], 1) << "the window reaches one draw further back";
}

TEST(ValoriOggettivi, TableMarksRowAndTableExtremes) {
    const auto a = valorioggettiviprova::Archivio();
    const auto r = CalcolaValoriOggettivi(a, ParametriValori(10));
    const auto righe = stats::TabellaValoriOggettivi(r, stats::ValoreMostrato::Ritardi);
    ASSERT_EQ(righe.size(), 90u);
    const auto& uno = righe[0];
    EXPECT_EQ(uno.Numero, "    1");
    EXPECT_EQ(uno.Celle[1], "  2");
    EXPECT_EQ(uno.Celle[2], "  4");
    EXPECT_EQ(uno.Celle[0], "  3");
    EXPECT_EQ(uno.Segni[1], SegnoCella::MinimoRiga);
    EXPECT_EQ(uno.Segni[2], SegnoCella::MassimoTabella) << "the table's greatest value, 4";
    // All eleven equal: every one is the row maximum, none the minimum.
    for (std::size_t w = 1; w <= 11; ++w) EXPECT_EQ(righe[16].Segni[w], SegnoCella::MassimoRiga) << w;
    const auto indici = stats::TabellaValoriOggettivi(r, stats::ValoreMostrato::Indici);
    EXPECT_EQ(indici[0].Celle[1], "0,40") << "2 outings in 10 draws x delay 2";
    EXPECT_EQ(stats::ValoreCella(indici[0].Celle[1]), 0.4);
}

} // namespace
