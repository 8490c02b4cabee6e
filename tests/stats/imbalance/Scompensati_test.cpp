// The imbalance by cycles of numbers and groups, and the imbalance over the last outings,
// on small archives worked by hand.
#include "ScompensatiProva.h"

#include "stats/imbalance/Scompensati.h"
#include "stats/imbalance/ScompensatiRaz.h"

#include <gtest/gtest.h>

namespace {

using stats::FormazioneScompenso;

// With the defaults the stretch is the 2 x 2 = 4 draws that end at Fine = 6, so it runs from draw
// 6 - 4 + 1 = 3 to draw 6. Wheel 1 is Bari.
stats::ParametriScompensati Parametri(FormazioneScompenso f, std::int32_t cicli = 2, std::int32_t estrazioni = 2,
                                      std::int32_t fine = 6) {
    stats::ParametriScompensati p;
    p.Fine = fine;
    p.Cicli = cicli;
    p.EstrazioniPerCiclo = estrazioni;
    p.Ruota = 1;
    p.Formazione = f;
    return p;
}

// Looks a row up by its Valore, since position and value can differ: Figura 1 stands at index 0.
// The result points into the caller's vector, so it holds only while that vector lives unchanged,
// and it is null when no row has the value.
const stats::RigaScompenso* Riga(const std::vector<stats::RigaScompenso>& righe, int valore) {
    for (const auto& r : righe)
        if (r.Valore == valore) return &r;
    return nullptr;
}

TEST(Scompensati, NumbersCountTheStretchButDelaysReadBackToDrawOne) {
    const auto a = scompensatiprova::Archivio();
    const auto righe = stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Numeri));
    ASSERT_EQ(righe.size(), 90u);
    EXPECT_EQ(righe[0].Testo, "   1");
    EXPECT_EQ(righe[89].Testo, "  90");
    struct Caso {
        int n, frequenza, ritardo, scompenso;
    };
    // Scompenso is (frequency - cycles) x draws per cycle - delay. Number 4 came out in draw 1
    // only: nothing in the stretch, and a delay of 4 because draws 2, 4, 5 and 6 count while the
    // empty draw 3 does not, so (0 - 2) x 2 - 4 = -8.
    for (const Caso& c : {Caso{1, 1, 1, -3}, Caso{2, 2, 1, -1}, Caso{3, 1, 0, -2}, Caso{4, 0, 4, -8},
                          Caso{10, 0, 3, -7}, Caso{11, 1, 2, -4}, Caso{90, 0, 5, -9}}) {
        const auto* r = Riga(righe, c.n);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Frequenza, c.frequenza) << c.n;
        EXPECT_EQ(r->Ritardo, c.ritardo) << c.n;
        EXPECT_EQ(r->Scompenso, c.scompenso) << c.n;
    }
}

TEST(Scompensati, TheStretchMayStartAtDrawOneButNotBefore) {
    const auto a = scompensatiprova::Archivio();
    const auto tutto = stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Numeri, 3, 2));
    ASSERT_EQ(tutto.size(), 90u);
    // Three cycles of two draws cover draws 1-6, so the outings of number 1 in draws 1, 2 and 5
    // all count.
    EXPECT_EQ(Riga(tutto, 1)->Frequenza, 3);
    EXPECT_EQ(Riga(tutto, 1)->Scompenso, (3 - 3) * 2 - 1);
    // Seven cycles of one draw would begin at 6 - 7 + 1 = 0, before the first draw, and the
    // calculation then returns no rows rather than a shortened stretch.
    EXPECT_EQ(stats::InizioScompensati(Parametri(FormazioneScompenso::Numeri, 7, 1)), 0);
    EXPECT_TRUE(stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Numeri, 7, 1)).empty());
    EXPECT_TRUE(stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Decine, 0, 2)).empty());
    EXPECT_TRUE(stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Decine, 2, 0)).empty());
}

TEST(Scompensati, GroupsCountTheAmbiInsideTheGroupAndTheirDelayInsideTheStretch) {
    const auto a = scompensatiprova::Archivio();
    const auto decine = stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Decine));
    ASSERT_EQ(decine.size(), 9u);
    EXPECT_EQ(decine[0].Testo, "Decina 0");
    EXPECT_EQ(decine[8].Testo, "Decina 8");
    struct Caso {
        int g, frequenza, ritardo, scompenso;
    };
    // Decina 1: four members in draw 4 make six ambi; decina 4 has one member only in
    // draw 5, so no ambo: its delay is the whole stretch, the three draws Bari drew.
    for (const Caso& c : {Caso{0, 1, 1, -3}, Caso{1, 6, 2, 6}, Caso{2, 6, 0, 8}, Caso{4, 0, 3, -7}}) {
        // The formula is the one used for single numbers, with ambi in place of outings: Decina 1
        // gives (6 - 2) x 2 - 2 = 6. A draw with k members adds k(k - 1) / 2 ambi.
        const auto* r = Riga(decine, c.g);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Frequenza, c.frequenza) << c.g;
        EXPECT_EQ(r->Ritardo, c.ritardo) << c.g;
        EXPECT_EQ(r->Scompenso, c.scompenso) << c.g;
    }
    const auto figure = stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Figure));
    ASSERT_EQ(figure.size(), 9u);
    EXPECT_EQ(figure[0].Testo, "Figura 1");
    EXPECT_EQ(Riga(figure, 2)->Frequenza, 1); // 2 and 11 in draw 4
    EXPECT_EQ(Riga(figure, 2)->Ritardo, 2);
    // One ambo in the latest draw leaves no delay: (1 - 2) x 2 - 0 = -2. The 12 in draw 4 also
    // belongs to this figura but stands there alone, so it adds nothing.
    EXPECT_EQ(Riga(figure, 3)->Scompenso, -2); // 3 and 21 in draw 6
    const auto cadenze = stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Cadenze));
    ASSERT_EQ(cadenze.size(), 10u);
    EXPECT_EQ(cadenze[0].Testo, "Cadenza 0");
    EXPECT_EQ(cadenze[9].Testo, "Cadenza 9");
}

TEST(Scompensati, FiveGemelliInOneDrawMakeTenAmbi) {
    const auto a = ritardiprova::Archivio({{{11, 22, 33, 44, 55}}, {{11, 1, 2, 3, 4}}});
    // One cycle of two draws ending at draw 2. Draw 1 gives 5 x 4 / 2 = 10 ambi; draw 2 holds only
    // 11, so it lengthens the delay to 1. The result is (10 - 1) x 2 - 1 = 17.
    const auto righe = stats::CalcolaScompensati(a, Parametri(FormazioneScompenso::Gemelli, 1, 2, 2));
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].Testo, "Gemelli");
    EXPECT_EQ(righe[0].Frequenza, 10);
    EXPECT_EQ(righe[0].Ritardo, 1);
    EXPECT_EQ(righe[0].Scompenso, 17);
}

TEST(ScompensatiRaz, ValuesOfOneWheelAndTheFloatingHalvesOfFour) {
    // The value is outings x 18 / wheels, less the draws read, both with and without an outing: 36
    // x 18 - (36 + 600) = 12.
    EXPECT_EQ(stats::ValoreScompenso({36, 36, 600}, 1), 12);
    // W = 4, U = 1: the exact halves fall as the floating steps decide.
    const int attesi[] = {4, 2, 2, 1, -1};
    // Before rounding the values are 4.5 - d, that is 3.5, 2.5, 1.5, 0.5 and -0.5. Neither
    // rounding halves to even nor rounding them away from zero gives this whole list, so
    // reordering the arithmetic can change a result.
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(stats::ValoreScompenso({1, 1, d - 1}, 4), attesi[d - 1]) << d;
    EXPECT_EQ(stats::ValoreScompenso({0, 0, 0}, 2), 0);
    EXPECT_EQ(stats::TestoScompenso(0), "+0");
    EXPECT_EQ(stats::TestoScompenso(12), "+12");
    EXPECT_EQ(stats::TestoScompenso(-7), "-7");
}

TEST(ScompensatiRaz, TheScanStopsAtNOutingsAndSkipsRefusedDraws) {
    using ritardiprova::Vuota;
    // Bari and Cagliari, 1-5 January 2021 (the 3rd a Sunday).
    const auto a = ritardiprova::Archivio({{{7, 1, 2, 3, 4}, {7, 1, 2, 3, 4}},
                                           {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}},
                                           {{7, 1, 2, 3, 4}, {8, 1, 2, 3, 4}},
                                           {{9, 1, 2, 3, 4}, {7, 1, 2, 3, 4}},
                                           {{9, 1, 2, 3, 4}, {10, 1, 2, 3, 4}}});
    std::array<bool, 12> ruote{};
    ruote[1] = ruote[2] = true;
    common::Filtro libero;
    // Reading back from draw 5 for number 7: draws 4 and 3 bring one outing each, draw 1 brings
    // two, and draws 5 and 2 none. The limit is tested between draws, not between wheels.
    auto c = stats::ContaUscite(a, 5, 7, 3, ruote, libero);
    // Out on both wheels in draw 1: U passes N.
    EXPECT_EQ(c.Uscite, 4);
    EXPECT_EQ(c.EstrazioniConUscita, 3);
    EXPECT_EQ(c.EstrazioniSenzaUscita, 2);
    // 4 x 18 / 2 - (3 + 2) = 31.
    EXPECT_EQ(stats::ValoreScompenso(c, 2), 31);

    common::Filtro senzaDomenica;
    senzaDomenica.Estrazioni.Attivo = true;
    // Every weekday and day of the month is allowed first, so that key '1', Sunday, is the only
    // refusal.
    senzaDomenica.Estrazioni.Giorno.fill(true);
    for (auto& mese : senzaDomenica.Estrazioni.GiornoMese) mese.fill(true);
    senzaDomenica.Estrazioni.Giorno[static_cast<unsigned char>('1')] = false;
    c = stats::ContaUscite(a, 5, 7, 3, ruote, senzaDomenica);
    // The refused draw 3 loses its outing and enters neither draw count, so the scan goes on to
    // draw 1 with one outing and ends at 1 + 2 = 3.
    EXPECT_EQ(c.Uscite, 3);
    EXPECT_EQ(c.EstrazioniConUscita, 2);
    EXPECT_EQ(c.EstrazioniSenzaUscita, 2);

    const auto valori = stats::CalcolaScompensatiRaz(a, 5, 3, ruote, libero);
    EXPECT_EQ(valori[7], 31);
    EXPECT_EQ(valori[50], -5); // never out: minus the draws read
    // With no outings asked for, the value is 0 even for a number that did come out.
    EXPECT_EQ(stats::CalcolaScompensatiRaz(a, 5, 0, ruote, libero)[7], 0);
}

TEST(ScompensatiRaz, TheTableGroupings) {
    const auto decine = stats::GruppiTabellaScompensati(0);
    ASSERT_EQ(decine.size(), 9u);
    EXPECT_EQ(decine[8].Etichetta, "8");
    EXPECT_EQ(decine[8].Numeri.front(), 81);
    EXPECT_EQ(decine[8].Numeri.size(), 10u);
    const auto cadenze = stats::GruppiTabellaScompensati(1);
    ASSERT_EQ(cadenze.size(), 10u);
    // Cadenza 0 closes this table, whereas the rows of CalcolaScompensati begin with it.
    EXPECT_EQ(cadenze[9].Etichetta, "0");
    EXPECT_EQ(cadenze[9].Numeri, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    const auto figure = stats::GruppiTabellaScompensati(2);
    // Members of a figura are nine apart, so figura 1 runs from 1 to 82 and the ninth ends at 90.
    EXPECT_EQ(figure[0].Numeri, (std::vector<int>{1, 10, 19, 28, 37, 46, 55, 64, 73, 82}));
    EXPECT_EQ(figure[8].Numeri.back(), 90);
    const auto gemelli = stats::GruppiTabellaScompensati(3);
    ASSERT_EQ(gemelli.size(), 1u);
    EXPECT_EQ(gemelli[0].Etichetta, "");
    EXPECT_EQ(gemelli[0].Numeri.size(), 8u);
}

} // namespace
