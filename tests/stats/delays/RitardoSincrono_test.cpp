// The synchronous level delays worked by hand on small archives: the groups of the
// situation with their delays, levels and orders; the RLS1 ratios of a number over a
// period; the numbers in RLS1 now on the regional wheels.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "stats/delays/RitardoSincrono.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <cmath>

using prova::Ruota;

namespace {

// Draws on consecutive days from 01/03/2021; wheel ruota (1..11) takes the rows given,
// the other wheels stay undrawn. Rows of all zeros are draws in which the wheel did not draw.
std::vector<common::RecordEstrazione> ArchivioSincrono(const std::vector<std::vector<Ruota>>& estrazioni) {
    std::vector<common::RecordEstrazione> a;
    std::int32_t giorno = 0;
    vb::ParseData("01/03/2021", giorno);
    for (const auto& ruote : estrazioni) a.push_back(prova::Estrazione(vb::FormatData(giorno++), ruote));
    return a;
}
std::vector<common::RecordEstrazione> SuRuota(int ruota, const std::vector<Ruota>& righe) {
    std::vector<std::vector<Ruota>> e;
    for (const Ruota& r : righe) {
        std::vector<Ruota> ruote(static_cast<std::size_t>(ruota));
        ruote.back() = r;
        e.push_back(ruote);
    }
    return ArchivioSincrono(e);
}

using ritardiprova::Vuota;

// Six drawn draws: the first loses all its numbers, the second keeps 9 and 10, the third
// and fourth lose one number each at the fifth draw.
const std::vector<Ruota> Situazione{
    {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 11, 12, 13, 14}, {2, 6, 15, 16, 17}, {18, 19, 15, 21, 11}, {3, 4, 5, 7, 8},
};

struct GruppoAtteso {
    std::array<int, 5> Numeri;
    int Livello, Sincrono, Cronologico;
};

void Confronta(const std::vector<stats::GruppoSincrono>& gruppi, const std::vector<GruppoAtteso>& attesi) {
    ASSERT_EQ(gruppi.size(), attesi.size());
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gruppi[i].Numeri, attesi[i].Numeri);
        EXPECT_EQ(gruppi[i].Livello, attesi[i].Livello);
        EXPECT_EQ(gruppi[i].RitardoSincrono, attesi[i].Sincrono);
        EXPECT_EQ(gruppi[i].RitardoCronologico, attesi[i].Cronologico);
    }
}

const std::vector<GruppoAtteso> SituazioneAttesa{
    {{0, 0, 0, 0, 0}, 0, 0, 5},      {{0, 0, 0, 9, 10}, 2, 0, 4},      {{1, 0, 12, 13, 14}, 4, 1, 3},
    {{2, 6, 0, 16, 17}, 4, 1, 2},    {{18, 19, 15, 21, 11}, 5, 1, 1}, {{3, 4, 5, 7, 8}, 5, 0, 0},
};

std::vector<std::pair<std::size_t, bool>> Elenco(const std::vector<stats::GruppoSincrono>& g, stats::OrdineSituazione o) {
    std::vector<std::pair<std::size_t, bool>> out;
    for (const auto& v : stats::ElencoSituazione(g, o)) out.push_back({v.Gruppo, v.Migliore});
    return out;
}

} // namespace

TEST(RitardoSincronoCalcolo, GroupsOfTheSituationWithTheirDelaysAndLevels) {
    const auto a = SuRuota(1, Situazione);
    const auto gruppi = stats::SituazioneAttuale(a, 1, 6);
    Confronta(gruppi, SituazioneAttesa);
    EXPECT_EQ(gruppi[2].Estrazione, 3);
    EXPECT_FALSE(gruppi[4].HaRapporto()); // nothing came out again: equal delays
    EXPECT_FALSE(gruppi[5].HaRapporto()); // the end draw
    EXPECT_DOUBLE_EQ(gruppi[2].Rapporto(), 1.0 / 3);
    // An earlier end leaves the later draws out: the first group then keeps 4 and 5.
    Confronta(stats::SituazioneAttuale(a, 1, 3),
              {{{0, 2, 3, 4, 5}, 4, 0, 2}, {{6, 7, 8, 9, 10}, 5, 1, 1}, {{1, 11, 12, 13, 14}, 5, 0, 0}});
}

TEST(RitardoSincronoCalcolo, UndrawnDrawsCountForNothingAsNazionaleBeforeItsFirstDraw) {
    // The same six draws on Nazionale among draws in which it did not draw: the
    // chronological delay counts the drawn draws after each group, not the archive's.
    std::vector<Ruota> righe{Vuota, Vuota};
    for (const Ruota& r : Situazione) {
        righe.push_back(r);
        righe.push_back(Vuota);
    }
    const auto a = SuRuota(11, righe);
    const auto gruppi = stats::SituazioneAttuale(a, 11, static_cast<std::int32_t>(a.size()));
    Confronta(gruppi, SituazioneAttesa);
    EXPECT_EQ(gruppi[0].Estrazione, 3);
    EXPECT_EQ(gruppi[5].Estrazione, 13);
    // Nothing on the other wheels.
    EXPECT_TRUE(stats::SituazioneAttuale(a, 1, static_cast<std::int32_t>(a.size())).empty());
}

TEST(RitardoSincronoCalcolo, TheThreeOrdersAndTheirBestOfEachLevel) {
    const auto gruppi = stats::SituazioneAttuale(SuRuota(1, Situazione), 1, 6);
    using O = stats::OrdineSituazione;
    // Empty groups never listed; equal values keep the older group first; the first
    // listed group of each level is its best.
    EXPECT_EQ(Elenco(gruppi, O::Sincrono),
              (std::vector<std::pair<std::size_t, bool>>{{2, true}, {3, false}, {4, true}, {1, true}, {5, false}}));
    EXPECT_EQ(Elenco(gruppi, O::Cronologico),
              (std::vector<std::pair<std::size_t, bool>>{{1, true}, {2, true}, {3, false}, {4, true}, {5, false}}));
    // Only groups that lost a number and waited since: 1/2 before 1/3.
    EXPECT_EQ(Elenco(gruppi, O::Rapporto), (std::vector<std::pair<std::size_t, bool>>{{3, true}, {2, false}}));

    // Equal ratios, 2/4 and 1/2: the older group first.
    const auto pari = stats::SituazioneAttuale(
        SuRuota(1, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 6, 11, 12, 13}, {11, 15, 16, 17, 18}, {19, 20, 21, 22, 23}}),
        1, 5);
    EXPECT_EQ(Elenco(pari, O::Rapporto),
              (std::vector<std::pair<std::size_t, bool>>{{1, true}, {0, false}, {2, false}}));
}

namespace {

// Number 1 of Bari: alone in its group from draw 4 to draw 6 (2 of 5 draws of its
// interval), out again at draw 7, alone from draw 8 to the end (2 of 3).
const std::vector<Ruota> Globale{
    {1, 2, 3, 4, 5},      {2, 3, 60, 61, 62},   {4, 63, 64, 65, 66}, {5, 67, 68, 69, 70}, {71, 72, 73, 74, 75},
    {76, 77, 78, 79, 80}, {1, 81, 82, 83, 84}, {81, 82, 83, 84, 85}, {86, 87, 88, 89, 90}, {2, 3, 4, 5, 6},
};

} // namespace

TEST(RitardoSincronoCalcolo, Rls1GlobaleRatiosCurrentAndHistoricalSums) {
    const auto a = SuRuota(1, Globale);
    auto r = stats::Rls1Globale(a, 1, 1, 10, 1);
    const auto& uno = r.Numeri[1];
    EXPECT_EQ(uno.Rapporti, (std::vector<double>{2.0 / 3, 2.0 / 5}));
    EXPECT_TRUE(uno.InRls1Ora);
    EXPECT_DOUBLE_EQ(uno.Attuale, 2.0 / 3);
    EXPECT_DOUBLE_EQ(uno.Storico, 2.0 / 5); // windows start after the open interval
    EXPECT_TRUE(uno.MaxInCorso());
    EXPECT_EQ(r.MaxStorico, 1);
    // 81: two appearances in a row, then companions that never come out again.
    EXPECT_TRUE(r.Numeri[81].Rapporti.empty());
    // 2: out in the end draw, so no open interval; its companions' interval never completes.
    EXPECT_TRUE(r.Numeri[2].Rapporti.empty());
    EXPECT_FALSE(r.Numeri[2].InRls1Ora);

    // Level 2: the current value sums what there is; no whole window for the history.
    r = stats::Rls1Globale(a, 1, 1, 10, 2);
    EXPECT_DOUBLE_EQ(r.Numeri[1].Attuale, 2.0 / 3 + 2.0 / 5);
    EXPECT_EQ(r.Numeri[1].Storico, 0);
    EXPECT_EQ(r.MaxStorico, 0);

    // A period from draw 3 starts number 1 at draw 7.
    r = stats::Rls1Globale(a, 1, 3, 10, 1);
    EXPECT_EQ(r.Numeri[1].Rapporti, (std::vector<double>{2.0 / 3}));
    EXPECT_EQ(r.Numeri[1].Storico, 0);
    // A period ending at draw 7: 1 came out in the end draw, so its last closed interval counts from entry 1.
    r = stats::Rls1Globale(a, 1, 1, 7, 1);
    EXPECT_FALSE(r.Numeri[1].InRls1Ora);
    EXPECT_EQ(r.Numeri[1].Attuale, 0);
    EXPECT_DOUBLE_EQ(r.Numeri[1].Storico, 2.0 / 5);
}

TEST(RitardoSincronoCalcolo, Rls1GlobaleOrdersAndTheLowestNumberHoldsAnEqualMaximum) {
    // 1 and 10 each alone for 2 of the 4 draws of one closed interval.
    const auto a = SuRuota(1, {{1, 2, 3, 4, 5},
                               {10, 11, 12, 13, 14},
                               {2, 3, 4, 5, 20},
                               {11, 12, 13, 14, 21},
                               {30, 31, 32, 33, 34},
                               {1, 35, 36, 37, 38},
                               {10, 39, 40, 41, 42},
                               {43, 44, 45, 46, 47},
                               {48, 49, 50, 51, 52}});
    const auto r = stats::Rls1Globale(a, 1, 1, 9, 1);
    EXPECT_DOUBLE_EQ(r.Numeri[1].Storico, 0.5);
    EXPECT_DOUBLE_EQ(r.Numeri[10].Storico, 0.5);
    EXPECT_EQ(r.MaxStorico, 1);
    using O = stats::OrdineRls1;
    const auto storico = stats::ElencoRls1Globale(r, O::Storico);
    ASSERT_EQ(storico.size(), 90u);
    EXPECT_EQ(std::vector<int>(storico.begin(), storico.begin() + 4), (std::vector<int>{10, 1, 90, 89}));
    EXPECT_EQ(storico.back(), 2);
    // Nobody in RLS1 now: 90 down to 1.
    const auto attuale = stats::ElencoRls1Globale(r, O::Attuale);
    EXPECT_EQ(attuale.front(), 90);
    EXPECT_EQ(attuale.back(), 1);
    EXPECT_EQ(stats::ElencoRls1Globale(r, O::Numero).front(), 1);
}

TEST(RitardoSincronoCalcolo, Rls1GlobaleHoldsAnyNumberOfAppearancesAndRatios) {
    // 1 2 3 4 5, then 2 3 4 5 6 (1 alone), then 7 8 9 10 11: 1200 times, each interval 1 of 2.
    std::vector<Ruota> righe;
    for (int i = 0; i < 1200; ++i) righe.insert(righe.end(), {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {7, 8, 9, 10, 11}});
    const auto a = SuRuota(1, righe);
    const auto r = stats::Rls1Globale(a, 1, 1, static_cast<std::int32_t>(a.size()), 99);
    EXPECT_EQ(r.Numeri[1].Rapporti.size(), 1200u);
    EXPECT_DOUBLE_EQ(r.Numeri[1].Attuale, 49.5);
    EXPECT_DOUBLE_EQ(r.Numeri[1].Storico, 49.5);
    EXPECT_FALSE(r.Numeri[1].MaxInCorso()); // equal, not greater
}

TEST(RitardoSincronoCalcolo, Rls1MultiruotaEntriesTotalsAndBestWheel) {
    // Bari as above; Cagliari and Firenze: 1 alone from draw 2 to draw 10 (8 of 9).
    std::vector<std::vector<Ruota>> e;
    for (std::size_t d = 0; d < Globale.size(); ++d) {
        const Ruota ca = d == 0 ? Ruota{1, 2, 3, 4, 5} : d == 1 ? Ruota{2, 3, 4, 5, 6} : Ruota{7, 8, 9, 10, 11};
        e.push_back({Globale[d], ca, ca, Vuota, Vuota, Vuota, Vuota, Vuota, Vuota, Vuota, ca}); // Nazionale takes no part
    }
    const auto a = ArchivioSincrono(e);
    const auto r = stats::Rls1Multiruota(a, 10);
    EXPECT_EQ(r.Voci[1][1].Ritardo, 3);
    EXPECT_EQ(r.Voci[1][1].Rls1, 2);
    EXPECT_EQ(r.Voci[2][1].Ritardo, 9);
    EXPECT_EQ(r.Voci[2][1].Rls1, 8);
    EXPECT_DOUBLE_EQ(r.Totale[1], 2.0 / 3 + 8.0 / 9 + 8.0 / 9);
    EXPECT_EQ(r.RuotaMigliore[1], 2); // Cagliari before the equal Firenze
    EXPECT_FALSE(r.Voci[1][2].Presente()); // out in the end draw
    EXPECT_FALSE(r.Voci[1][81].Presente()); // its companions never came out again
    EXPECT_EQ(r.Voci[1][81].Ritardo, 2);
    EXPECT_EQ(stats::ElencoRls1Multiruota(r, stats::OrdineMultiruota::RapportoTotale), (std::vector<int>{1}));
    EXPECT_EQ(stats::ElencoRls1Multiruota(r, stats::OrdineMultiruota::Numero).size(), 90u);

    // An equal total: the lower number first.
    auto pari = r;
    pari.Totale[40] = pari.Totale[1];
    pari.Totale[30] = 1;
    EXPECT_EQ(stats::ElencoRls1Multiruota(pari, stats::OrdineMultiruota::RapportoTotale),
              (std::vector<int>{1, 40, 30}));
}

TEST(RitardoSincronoCalcolo, Rls1MultiruotaLooksBack401Draws) {
    // Bari: 1 at draw 1, alone from draw 2, then the same five numbers to draw 402.
    std::vector<Ruota> righe{{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}};
    righe.resize(402, {7, 8, 9, 10, 11});
    const auto a = SuRuota(1, righe);
    const auto r = stats::Rls1Multiruota(a, 401);
    EXPECT_EQ(r.Voci[1][1].Ritardo, 400);
    EXPECT_EQ(r.Voci[1][1].Rls1, 399);
    EXPECT_FALSE(stats::Rls1Multiruota(a, 402).Voci[1][1].Presente());
}
