// The number search on small archives worked out by hand: rows, totals by sorte, delays
// in analysed draws, the expected hits, positions, ambetti and damaged records.
#include "ArchiviProva.h"
#include "CifreFormazione.h"
#include "RicercaNumeriProva.h"
#include "SceltaProva.h"

#include "stats/searches/PannelloRicerca.h"
#include "stats/searches/RicercaNumeri.h"

using common::RecordEstrazione;
using prova::Estrazione;
using sceltaprova::Posizioni;
using sceltaprova::Ruote;

namespace {

using ricercaprova::ArchivioCinqueDodici;

stats::ParametriRicercaNumeri Parametri(std::vector<int> numeri, int sorte = 1) {
    stats::ParametriRicercaNumeri p;
    p.Periodo.Inizio = 1;
    // No archive here has 1000 draws, so the period runs to the last one: the six-draw archive
    // gives 6 analysed. The wheels below stop at 10, leaving 11 out.
    p.Periodo.Fine = 1000;
    p.Numeri = std::move(numeri);
    p.Ruote = Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    p.Posizioni = Posizioni();
    p.Sorte = sorte;
    return p;
}

// One row per wheel with a hit. The delay is the number of analysed draws without a hit before
// this one, or -1 on a further wheel of a draw already listed; the five flags follow the positions
// on the wheel, not the order of the searched numbers.
struct RigaAttesa {
    std::int32_t estrazione;
    int ruota;
    std::int32_t ritardo;
    std::array<bool, 5> colpiti;
};

void ControllaRighe(const stats::RisultatoRicercaNumeri& r, const std::vector<RigaAttesa>& attese) {
    // A wrong count leaves only this helper, before the loop can index past the shorter list; the
    // calling test goes on with its own checks.
    ASSERT_EQ(r.Righe.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(r.Righe[i].Estrazione, attese[i].estrazione) << i;
        EXPECT_EQ(r.Righe[i].Ruota, attese[i].ruota) << i;
        EXPECT_EQ(r.Righe[i].Ritardo, attese[i].ritardo) << i;
        EXPECT_EQ(r.Righe[i].Colpiti, attese[i].colpiti) << i;
    }
}

TEST(RicercaNumeriCalcolo, EstrattiListEveryWheelAndMeasureDelaysInAnalysedDraws) {
    const auto archivio = ArchivioCinqueDodici();
    const auto r = stats::CercaNumeri(archivio, Parametri({5, 12}));
    // Draw 4 has a delay of 2 because draws 2 and 3 passed without a hit. Draw 5 hits on both
    // wheels, so Cagliari's row carries -1.
    ControllaRighe(r, {{1, 1, 0, {true, true, false, false, false}},
                       {4, 2, 2, {true, false, false, false, false}},
                       {5, 1, 0, {false, false, true, false, false}},
                       {5, 2, -1, {false, false, false, false, true}}});
    EXPECT_EQ(r.Analizzate, 6);
    EXPECT_EQ(r.RuoteAnalizzate, 12) << "only Bari and Cagliari were drawn";
    // Two hits on Bari in draw 1, one in draw 4, two in draw 5. Only draw 1 makes an ambo: in draw
    // 5 the two numbers are on different wheels.
    EXPECT_EQ(r.Uscite[1], 5);
    EXPECT_EQ(r.Uscite[2], 1);
    EXPECT_EQ(r.Massimo[1], 2);
    EXPECT_EQ(r.RitardoAttuale(1), 1);
    EXPECT_EQ(r.Massimo[2], 0);
    // The ambo came out in draw 1 and five draws have followed; its longest delay stays 0 because
    // no draw came before it.
    EXPECT_EQ(r.RitardoAttuale(2), 5);
    // A number is among the 5 drawn of 90 once in 18 wheels: 12 wheels by 2 numbers give 1.33. For
    // the ambo the odds are 4005 pairs over the 10 on a wheel, 400.5.
    EXPECT_NEAR(stats::UsciteTeoriche(r, 2, 1, false), 12.0 / 18 * 2, 1e-12);
    EXPECT_NEAR(stats::UsciteTeoriche(r, 2, 2, false), 12 / 400.5, 1e-12);
    EXPECT_EQ(stats::UsciteTeoriche(r, 2, 3, false), 0.0) << "two numbers make no terno";
}

TEST(RicercaNumeriCalcolo, MinimumSortePositionsAndPeriod) {
    const auto archivio = ArchivioCinqueDodici();
    // Ambi: only the wheel with both numbers counts; single hits are not totalled.
    auto r = stats::CercaNumeri(archivio, Parametri({5, 12}, 2));
    ControllaRighe(r, {{1, 1, 0, {true, true, false, false, false}}});
    EXPECT_EQ(r.Uscite[1], 2);
    EXPECT_EQ(r.Uscite[2], 1);
    // The first position alone: 5 on Bari in draw 1, 12 on Cagliari in draw 4.
    auto p = Parametri({5, 12});
    p.Posizioni = Posizioni({1});
    r = stats::CercaNumeri(archivio, p);
    // The hits of draw 5 stand in the third and fifth positions, so that draw gives no row; one
    // position of five also scales the expected hits by 0.2.
    ControllaRighe(r, {{1, 1, 0, {true, false, false, false, false}}, {4, 2, 2, {true, false, false, false, false}}});
    EXPECT_EQ(r.Posizioni, 1);
    EXPECT_NEAR(stats::UsciteTeoriche(r, 2, 1, false), 12.0 / 18 * 2 * 0.2, 1e-12);
    // Cagliari alone from draw 2 to 5.
    p = Parametri({5, 12});
    p.Ruote = Ruote({2});
    p.Periodo.Inizio = 2;
    p.Periodo.Fine = 5;
    r = stats::CercaNumeri(archivio, p);
    // The delay starts at the period's first draw: draws 2 and 3 make 2, and draw 1 is not
    // counted. With Bari left out, Cagliari is the first wheel listed in draw 5 and gets 0 instead
    // of -1.
    ControllaRighe(r, {{4, 2, 2, {true, false, false, false, false}}, {5, 2, 0, {false, false, false, false, true}}});
    EXPECT_EQ(r.Analizzate, 4);
    // A start after the end analyses nothing.
    p.Periodo.Inizio = 5;
    p.Periodo.Fine = 4;
    r = stats::CercaNumeri(archivio, p);
    EXPECT_EQ(r.Analizzate, 0);
    EXPECT_TRUE(r.Righe.empty());
    EXPECT_EQ(r.Massimo[1], 0);
}

TEST(RicercaNumeriCalcolo, HitsOfOneWheelAddUpToTheirCombinations) {
    const std::vector<RecordEstrazione> archivio = {Estrazione("05/01/2021", {{1, 2, 3, 4, 5}})};
    const auto r = stats::CercaNumeri(archivio, Parametri({1, 2, 3, 4, 5, 6}));
    // Index is the sorte, with 0 unused. Five hits hold 5 single numbers, 10 pairs, 10 triples, 5
    // fours and 1 five; the searched 6 was not drawn and adds nothing.
    EXPECT_EQ((std::array<std::int64_t, 6>{0, 5, 10, 10, 5, 1}), r.Uscite);
    EXPECT_EQ(stats::Combinazioni(6, 5), 6.0);
    // Six fives can be made from six numbers, against the 43949268 fives of 90, on the one wheel
    // drawn.
    EXPECT_NEAR(stats::UsciteTeoriche(r, 6, 5, false), 6.0 / 43949268, 1e-18);
}

TEST(RicercaNumeriCalcolo, AmbettiPairTheNumbersWithTheNeighboursOfTheOthers) {
    const std::vector<RecordEstrazione> archivio = {
        Estrazione("05/01/2021", {{10, 21, 30, 40, 50}}),
        Estrazione("07/01/2021", {{10, 20, 30, 40, 50}}),
        Estrazione("09/01/2021", {{9, 20, 11, 40, 50}}),
    };
    auto p = Parametri({10, 20}, 2);
    p.Ambetti = true;
    const auto r = stats::CercaNumeri(archivio, p);
    // The four pairs are 10-19, 10-21, 9-20 and 11-20. Draw 2 holds 10-20 itself, which is not an
    // ambetto: it gives no row but still counts as a draw, hence the delay of 1 in draw 3.
    ControllaRighe(r, {{1, 1, 0, {true, true, false, false, false}}, {3, 1, 1, {true, true, true, false, false}}});
    EXPECT_EQ(r.CoppieAmbetti, 4);
    EXPECT_EQ(r.Uscite[2], 3) << "9-20 and 11-20 both came out in draw 3";
    EXPECT_EQ(r.Massimo[2], 1);
    EXPECT_NEAR(stats::UsciteTeoriche(r, 2, 2, true), 4 / 400.5 * 3, 1e-12);
}

TEST(RicercaNumeriCalcolo, NumbersBeyondNinetyAreReadPastAndMissingWheelsNotAnalysed) {
    std::vector<RecordEstrazione> archivio = {Estrazione("05/01/2021", {{5, 12, 3, 4, 6}, {5, 0, 0, 0, 0}})};
    archivio[0].Ruote[0][2] = 200;
    const auto r = stats::CercaNumeri(archivio, Parametri({5, 12}));
    // The 200 on Bari does not stop 5 and 12 from counting. Cagliari's lone 5 makes its wheel
    // analysed, yet gives neither a row nor a hit.
    ControllaRighe(r, {{1, 1, 0, {true, true, false, false, false}}});
    EXPECT_EQ(r.RuoteAnalizzate, 2) << "Cagliari's first position was drawn, the rest missing";
    EXPECT_EQ(r.Uscite[1], 2);
}

TEST(RicercaNumeriCalcolo, ExpectedHitsRoundEstrattiAwayFromZeroTheRestToEven) {
    EXPECT_EQ(stats::TestoUsciteTeoriche(2.5, 1), "3");
    // The same 2.5 goes up to 3 for estratti and to the even 2 for ambi; 3.5 reaches 4 either way.
    EXPECT_EQ(stats::TestoUsciteTeoriche(2.5, 2), "2");
    EXPECT_EQ(stats::TestoUsciteTeoriche(3.5, 3), "4");
    EXPECT_EQ(stats::TestoUsciteTeoriche(0.4, 4), "0");
}

// The formation of each number for the first three preset buttons (cadenza, decina, figura),
// and its classic figure.
TEST(FormazioniPreimpostate, EveryNumberInTheFormationOfItsDigit) {
    using namespace cifreprova;
    for (Classe c : {Cadenza, Decina, Figura})
        OgniCifra(c, [c](int d, int n) { return stats::FormazioneDelNumero(c, n) == d; });
    // The classic figure comes from another function and must give the same digit as the figura
    // button.
    OgniCifra(Figura, [](int d, int n) { return stats::ClasseNumero(n, stats::TipoFigura::Classica) == d; });
    // An index after those three buttons gives -1, not a formation.
    EXPECT_EQ(stats::FormazioneDelNumero(3, 11), -1);
}

} // namespace
