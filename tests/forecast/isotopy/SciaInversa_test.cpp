// The inverse trail on a Bari archive worked by hand:
//   1: 1 2 3 4 5   2: 6 7 8 9 10   3: 1 11 12 13 14   4: 6 2 15 16 17   5: 1 20 21 22 23
#include "ArchiviProva.h"

#include "forecast/isotopy/SciaInversa.h"

#include <gtest/gtest.h>

namespace forecast::isotopy {
namespace {

std::vector<common::RecordEstrazione> Cinque() {
    const prova::Ruota bari[] = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 11, 12, 13, 14}, {6, 2, 15, 16, 17}, {1, 20, 21, 22, 23}};
    std::vector<common::RecordEstrazione> a;
    for (int d = 0; d < 5; ++d) a.push_back(prova::Estrazione("0" + std::to_string(d + 1) + "/02/2021", {bari[d]}));
    return a;
}

std::vector<std::pair<int, std::int32_t>> Coppie(const std::vector<VoceScia>& v) {
    std::vector<std::pair<int, std::int32_t>> out;
    for (const VoceScia& x : v) out.emplace_back(x.Numero, x.Frequenza);
    return out;
}

TEST(SciaInversaCalcolo, TrailsScoresAndForecast) {
    ParametriScia p;
    p.Inizio = 1;
    p.Rilevazione = 5;
    p.K = 1;
    const RisultatoScia r = CalcolaScia(Cinque(), p);
    ASSERT_FALSE(r.Interrotto);
    // 1 came out in draws 1, 3 and 5: its trails are draws 4 and 2 (draw 1 has none before the start).
    const std::vector<VoceScia> scia1(r.Scie[1].begin(), r.Scie[1].end());
    EXPECT_EQ(Coppie(scia1), (std::vector<std::pair<int, std::int32_t>>{{6, 2}, {2, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {15, 1}}));
    EXPECT_EQ(r.Recenti, (std::vector<int>{1, 20, 21, 22, 23}));
    // 1 stands in the trails of the numbers of draws 2 and 4; 6 twice. The last draw's numbers
    // are never proposed.
    EXPECT_EQ(r.Punteggi[6], 2);
    EXPECT_EQ(r.Punteggi[1], 0);
    EXPECT_EQ(Coppie(r.Previsti),
              (std::vector<std::pair<int, std::int32_t>>{{6, 2}, {2, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {15, 1}}));

    // An earlier detection draw with K = 2 reads draws 4 and 3, detection draw first.
    p.Rilevazione = 4;
    p.K = 2;
    EXPECT_EQ(CalcolaScia(Cinque(), p).Recenti, (std::vector<int>{6, 2, 15, 16, 17, 1, 11, 12, 13, 14}));
    // The recent draws are cut at draw 1, not at the start.
    p.Inizio = 3;
    p.Rilevazione = 1;
    p.K = 3;
    EXPECT_EQ(CalcolaScia(Cinque(), p).Recenti, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The bar steps every hundred draws of each trail scan, and stands at its end (the detection
// draw less the start) once the trails are read, whatever hundred it passed last.
TEST(SciaInversaCalcolo, TheBarEndsAtItsMaximum) {
    ParametriScia p;
    p.Inizio = 1;
    p.Rilevazione = 5;
    p.K = 1;
    std::vector<std::int32_t> valori;
    AvanzamentoScia av;
    av.Barra = [&](std::int32_t v) { valori.push_back(v); };
    ASSERT_FALSE(CalcolaScia(Cinque(), p, av).Interrotto);
    ASSERT_FALSE(valori.empty());
    EXPECT_EQ(valori.front(), 0);
    EXPECT_EQ(valori.back(), 4);
}

TEST(SciaInversaCalcolo, StartAtTheDetectionDrawScoresNothing) {
    ParametriScia p;
    p.Inizio = 5;
    p.Rilevazione = 5;
    p.K = 3;
    const RisultatoScia r = CalcolaScia(Cinque(), p);
    ASSERT_EQ(r.Previsti.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(r.Previsti[k].Numero, static_cast<int>(k) + 2) << "1 is in the last draw";
        EXPECT_EQ(r.Previsti[k].Frequenza, 0);
    }
}

TEST(SciaInversaCalcolo, WheelWithoutRecentNumbersAndStop) {
    ParametriScia p;
    p.Rilevazione = 5;
    p.Ruota = 2;
    EXPECT_TRUE(CalcolaScia(Cinque(), p).SenzaRecenti);
    EXPECT_TRUE(CalcolaScia(Cinque(), p).Previsti.empty());

    // A stop at the third check ends the run during the trail of number 3, with nothing forecast.
    p.Ruota = 1;
    int controlli = 0, ultimo = 0;
    AvanzamentoScia av;
    av.Numero = [&](int n) { ultimo = n; };
    av.Ferma = [&] { return ++controlli == 3; };
    const RisultatoScia r = CalcolaScia(Cinque(), p, av);
    EXPECT_TRUE(r.Interrotto);
    EXPECT_EQ(ultimo, 3);
    EXPECT_TRUE(r.Previsti.empty());
}

TEST(SciaInversaCalcolo, ScoresBeyondSixteenBits) {
    std::vector<common::RecordEstrazione> a;
    for (int d = 0; d < 500; ++d) a.push_back(prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}}));
    ParametriScia p;
    p.Rilevazione = 500;
    p.K = 18;
    const RisultatoScia r = CalcolaScia(a, p);
    // Every outing of 1 reads up to 18 draws back, never before draw 1.
    std::int32_t f = 0;
    for (int d = 1; d <= 500; ++d) f += std::min(18, d - 1);
    EXPECT_EQ(r.Scie[1][0].Frequenza, f);
    ASSERT_EQ(r.Recenti.size(), 90u);
    EXPECT_EQ(r.Punteggi[1], 90 * f);
    EXPECT_GT(r.Punteggi[1], 32767);
}

} // namespace
} // namespace forecast::isotopy
