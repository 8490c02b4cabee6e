// The forecast from frequencies, delays and precursors, worked by hand on eight draws of Bari
// (VantesiProva.h), with the input checks and the look-backs cut at the archive's first draw.
#include "VantesiProva.h"

#include "forecast/named/PrevisioneFreqRitPrec.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::named;

ParametriVantesi TreNumeri(TipoPrecursoriVantesi tipo = TipoPrecursoriVantesi::Numeri) {
    ParametriVantesi p;
    p.Estrazione = 8;
    p.Ruota = 1;
    p.Frequenze = 8;
    p.Precursori = 2;
    p.Tipo = tipo;
    p.Numeri = {1, 2, 3};
    p.Capogioco = {false, false, false};
    return p;
}

std::vector<int> NumeriIn(const RisultatoVantesi& r, const std::vector<int>& ordine) {
    std::vector<int> v;
    for (int i : ordine) v.push_back(r.Numeri[static_cast<std::size_t>(i)].Numero);
    return v;
}

TEST(PrevisioneVantesi, NumbersWorkedByHand) {
    const auto a = vantesiprova::Otto();
    const RisultatoVantesi r = CalcolaVantesi(a, TreNumeri());
    ASSERT_EQ(r.Numeri.size(), 3u);
    const NumeroVantesi &uno = r.Numeri[0], &due = r.Numeri[1], &tre = r.Numeri[2];
    EXPECT_EQ(uno.Frequenza, 3);
    EXPECT_EQ(due.Frequenza, 3);
    EXPECT_EQ(tre.Frequenza, 2);
    EXPECT_EQ(uno.Ritardo, 0) << "drawn in the forecast draw itself";
    EXPECT_EQ(tre.Ritardo, 1);
    // Positions never reached within the cut window count its whole length, not 0; the silent
    // draw 5 is no draw of the wheel, in either.
    EXPECT_EQ(tre.RitardoPosizione, (std::array<std::int32_t, 6>{0, 4, 1, 7, 7, 7}));
    // Precursors in the two draws before each outing, the silent draw 5 bringing nothing.
    EXPECT_EQ(uno.TabellaPrecursori, (std::vector<PrecursoreVantesi>{{3, 2}, {10, 2}, {2, 1}, {11, 1}, {20, 1}}));
    EXPECT_EQ(due.TabellaPrecursori, (std::vector<PrecursoreVantesi>{{10, 2}, {1, 1}, {2, 1}, {3, 1}, {11, 1}}));
    EXPECT_EQ(uno.TestoPrecursori, "  2  3  10  11  (p.6)");
    EXPECT_EQ(tre.TestoPrecursori, "  1  2  10  11  (p.6)");
    EXPECT_EQ(uno.TestoPosizioni, "Posizioni probabili: 2' e 1'");
    EXPECT_EQ(due.TestoPosizioni, "Posizioni probabili: 3' e 2'");
    // V = R/18 + places by R + F/(D/18) + places by F + places by S.
    EXPECT_DOUBLE_EQ(uno.Valore, 0 + 2 + 3 * 18.0 / 8 + 3 + 3);
    EXPECT_DOUBLE_EQ(tre.Valore, 1 / 18.0 + 3 + 2 * 18.0 / 8 + 1 + 3);

    EXPECT_EQ(NumeriIn(r, r.PerFrequenza), (std::vector<int>{1, 2, 3})) << "equal counts ascending";
    EXPECT_EQ(NumeriIn(r, r.PerRitardo), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(NumeriIn(r, r.PerValore), (std::vector<int>{2, 1, 3})) << "equal scores: the higher number first";
}

TEST(PrevisioneVantesi, AmbiByPrecursorType) {
    const auto a = vantesiprova::Otto();
    struct Caso {
        TipoPrecursoriVantesi tipo;
        std::string presenti12, presenti13;
        std::int32_t punti12, punti13;
    };
    const Caso casi[] = {
        {TipoPrecursoriVantesi::Numeri, "1  2  3  10  11  ", "1  2  3  10  11  ", 12, 12},
        {TipoPrecursoriVantesi::Ambi, "2  3  10  11  ", "Nessuno", 16, 0},
        {TipoPrecursoriVantesi::Entrambi, "1  2  3  10  11  ", "1  2  3  10  11  ", 28, 12},
    };
    for (const Caso& c : casi) {
        const RisultatoVantesi r = CalcolaVantesi(a, TreNumeri(c.tipo));
        ASSERT_EQ(r.Ambi.size(), 3u);
        const AmboVantesi &a12 = r.Ambi[0], &a13 = r.Ambi[1], &a23 = r.Ambi[2];
        EXPECT_EQ(CellaAmboVantesi(a12), " 1- 2");
        EXPECT_EQ(a23.Primo * 100 + a23.Secondo, 203);
        EXPECT_EQ(a12.Ritardo, 0);
        // Never together: the valid draws of the whole archive less one, the silent one not counted.
        EXPECT_EQ(a13.Ritardo, 6);
        EXPECT_EQ(a12.Presenti, c.presenti12);
        EXPECT_EQ(a13.Presenti, c.presenti13);
        EXPECT_EQ(a12.Punteggio, c.punti12);
        EXPECT_EQ(a13.Punteggio, c.punti13);
    }
    // The ambo's own precursors weigh four times their count.
    const RisultatoVantesi r = CalcolaVantesi(a, TreNumeri());
    EXPECT_EQ(r.Ambi[0].TabellaPrecursori, (std::vector<PrecursoreVantesi>{{2, 4}, {3, 4}, {10, 4}, {11, 4}, {50, 4}}));
}

TEST(PrevisioneVantesi, CapogiocoKeepsTheirAmbiOnly) {
    const auto a = vantesiprova::Otto();
    ParametriVantesi p = TreNumeri();
    p.Numeri = {1, 2, 3, 10, 11};
    p.Capogioco = {false, false, true, false, false};
    EXPECT_EQ(CalcolaVantesi(a, p).Ambi.size(), 4u);
    p.Capogioco = {true, false, true, false, false};
    const auto ambi = CalcolaVantesi(a, p).Ambi;
    ASSERT_EQ(ambi.size(), 7u);
    EXPECT_EQ(CellaAmboVantesi(ambi[4]), " 2- 3");
    p.Capogioco.assign(5, false);
    EXPECT_EQ(CalcolaVantesi(a, p).Ambi.size(), 10u);
}

TEST(PrevisioneVantesi, DelayWindowIsCutAtItsLength) {
    // 600 draws with 7 only in draw 50: the delay window of 501 draws does not reach it.
    std::vector<common::RecordEstrazione> a;
    std::int32_t data = vb::DateSerial(2000, 1, 4);
    for (int d = 1; d <= 600; ++d, data += 3)
        a.push_back(prova::Estrazione(vb::FormatData(data), {{d == 50 ? 7 : 1, 2, 3, 4, 5}}));
    ParametriVantesi p;
    p.Estrazione = 600;
    p.Frequenze = 600;
    p.Numeri = {1, 7, 90};
    p.Capogioco.assign(3, false);
    const RisultatoVantesi r = CalcolaVantesi(a, p);
    EXPECT_EQ(r.Numeri[1].Ritardo, 501);
    EXPECT_EQ(r.Numeri[1].RitardoPosizione[1], 550) << "the positional window reaches it";
    EXPECT_EQ(r.Numeri[2].Ritardo, 501);
    EXPECT_EQ(r.Numeri[0].Frequenza, 599);
    // 1 and 90 never together on a wheel that always ran: every draw but the forecast one.
    EXPECT_EQ(r.Ambi[1].Ritardo, 599);
}

TEST(PrevisioneVantesi, PlacesShareTheHighest) {
    EXPECT_EQ(PuntiVantesi({10, 10, 5}), (std::vector<int>{3, 3, 1}));
    EXPECT_EQ(PuntiVantesi({1, 5, 5, 9}), (std::vector<int>{1, 3, 3, 4}));
}

TEST(PrevisioneVantesi, InputChecks) {
    using C = std::array<std::int32_t, 10>;
    using K = std::array<bool, 10>;
    struct Caso {
        std::int32_t estrazioni;
        C caselle;
        K capo;
        ErroreVantesi errore;
        int casella;
    };
    const Caso casi[] = {
        {0, {1, 2, 3}, {}, ErroreVantesi::Estrazioni, 0},
        {10, {1, 2, 3, 0, -4}, {}, ErroreVantesi::NumeroErrato, 5},
        {10, {1, 91, 3}, {}, ErroreVantesi::NumeroErrato, 2},
        {10, {1, 0, 3}, {}, ErroreVantesi::PocheNumeri, 0},
        {10, {1, 2, 3, 2}, {}, ErroreVantesi::NumeriUguali, 0},
        {10, {1, 2, 3, 4}, {true, false, true, true}, ErroreVantesi::TroppiCapogioco, 0},
        // Ticks of empty boxes mark nothing.
        {10, {1, 2, 0, 4}, {true, true, true}, ErroreVantesi::Nessuno, 0},
    };
    for (const Caso& c : casi) {
        const InputVantesi in = LeggiNumeriVantesi(c.estrazioni, c.caselle, c.capo);
        EXPECT_EQ(in.Errore, c.errore) << c.caselle[0] << " " << c.caselle[1];
        EXPECT_EQ(in.Casella, c.casella);
    }
    // Gaps close up and the capogioco mark follows its number.
    const InputVantesi in = LeggiNumeriVantesi(10, C{40, 7, 0, 15}, K{false, false, false, true});
    EXPECT_EQ(in.Numeri, (std::vector<int>{7, 15, 40}));
    EXPECT_EQ(in.Capogioco, (std::vector<bool>{false, true, false}));
}

} // namespace
