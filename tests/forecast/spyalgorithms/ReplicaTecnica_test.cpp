// The replay of a technique on a hand-worked archive: cases, outcomes on two wheels, a paired
// value moved off the capogioco's, the in-play case already won, and the summary's lines.
#include "ArchiviProva.h"
#include "forecast/spyalgorithms/ReplicaTecnica.h"

#include <gtest/gtest.h>

namespace {

using namespace forecast::strivon;

// Bari and Cagliari:  d1  5 10 20 30 40 |  -            d2  6 11 12 13 14 | 6 10 61 62 63
//                     d3  1  2  3  4  5 |  -            d4  7  8  9 10 11 | 2  3 51 52 53
std::vector<common::RecordEstrazione> QuattroReplica() {
    using prova::Estrazione;
    return {Estrazione("05/01/2021", {{5, 10, 20, 30, 40}}), Estrazione("07/01/2021", {{6, 11, 12, 13, 14}, {6, 10, 61, 62, 63}}),
            Estrazione("09/01/2021", {{1, 2, 3, 4, 5}}), Estrazione("12/01/2021", {{7, 8, 9, 10, 11}, {2, 3, 51, 52, 53}})};
}

ParametriReplica BariCagliari() {
    ParametriReplica p;
    p.Periodo.Fine = 4;
    p.Colpi = 2;
    p.RuoteRicerca[1] = true;
    p.RuoteGioco[1] = p.RuoteGioco[2] = true;
    p.PosizioniValide = {true, true, true, true, true, true};
    return p;
}

TEST(StrivonReplica, CasesOutcomesAndPairedValues) {
    // Capogioco: Bari position 1 plus 1, found for spy number 5 anywhere; paired: Bari position 2.
    const auto e = ReplicaTecnica(QuattroReplica(), common::Filtro{}, BariCagliari(), "101+0000100511111", {"201+00000"}, "");
    ASSERT_TRUE(e.Rifiuto.empty()) << e.Rifiuto;
    EXPECT_EQ(e.Casi, 2);
    EXPECT_EQ(e.Favorevoli, 2);
    EXPECT_EQ(e.InGioco, 1) << "d3 plus two colpi passes the end";
    EXPECT_EQ(e.Ambate, 3);
    EXPECT_EQ(e.AmbiSecchi, 2);
    EXPECT_EQ(e.SommaAttese, 2);
    const std::vector<RigaDettaglio> attese{
        {" ", " ", " ", " ", " ", " ", " ", " ", "00001"},
        // On d3 the paired value 2 is the capogioco's: it plays as 3.
        {"09/01/2021", "BA ", "C: 2 A: 3", " 2", " 2- 3", "12/01/2021", " 1", "CA", "00002"},
        {" ", " ", " ", " ", " ", " ", " ", " ", "00003"},
        {"05/01/2021", "BA ", "C: 6 A: 10", " 6", " ", "07/01/2021", " 1", "BA", "00004"},
        {"\"", "\"", "\"", " 6", " 6- 10", "07/01/2021", " 1", "CA", "00005"},
    };
    EXPECT_EQ(e.Righe, attese);

    // One in-play case already won: no negative case, and the in-play count says so.
    const auto righe = RigheRisultato(e);
    ASSERT_EQ(righe.size(), 8u);
    EXPECT_EQ(righe[1], " Casi rilevati   :     2");
    EXPECT_EQ(righe[2], " Casi favorevoli :     2 (100,0 %)");
    EXPECT_EQ(righe[3], " Casi negativi   :     0 (0,0 %)");
    EXPECT_EQ(righe[4], " Casi in gioco   :     0 (1 già sfaldato/i)");
    EXPECT_EQ(righe[7], " Attesa media    :   1,0 colpi");

    // Only position 2 valid for a spy number: no outcome at position 1.
    auto seconda = BariCagliari();
    seconda.PosizioniValide = {false, false, true, false, false, false};
    EXPECT_EQ(ReplicaTecnica(QuattroReplica(), common::Filtro{}, seconda, "101+0000100511111", {}, " in  2' pos.").Ambate, 0);
}

TEST(StrivonReplica, NoCaseShowsNoShareAndAnUnusableCodeStopsAtOnce) {
    const auto nessuno = ReplicaTecnica(QuattroReplica(), common::Filtro{}, BariCagliari(), "101+0000109911111", {}, "");
    EXPECT_EQ(nessuno.Casi, 0);
    const auto righe = RigheRisultato(nessuno);
    EXPECT_EQ(righe[2], " Casi favorevoli :     0 (- %)");
    EXPECT_EQ(righe[7], " Attesa media    :     - colpi");

    const auto rifiutata = ReplicaTecnica(QuattroReplica(), common::Filtro{}, BariCagliari(), "101+0000100511111", {"201X00000"}, "");
    EXPECT_EQ(rifiutata.Rifiuto, "Calcolo impossibile: operazione non valida.");
    EXPECT_EQ(rifiutata.Casi, 0);
    EXPECT_TRUE(rifiutata.Righe.empty());
}

TEST(StrivonReplica, ACapogiocoOfAMissingNumberNeverWins) {
    // Nazionale position 1 plus 0 on a silent Nazionale is worth 0, and the silent Nazionale it
    // plays on brings out nothing: both cases stay negative.
    auto par = BariCagliari();
    par.RuoteGioco[11] = true;
    const auto e = ReplicaTecnica(QuattroReplica(), common::Filtro{}, par, "111+0000000511111", {}, "");
    ASSERT_TRUE(e.Rifiuto.empty()) << e.Rifiuto;
    EXPECT_EQ(e.Casi, 2);
    EXPECT_EQ(e.Ambate, 0);
    EXPECT_EQ(e.Favorevoli, 0);
    EXPECT_TRUE(e.Righe.empty());
}

TEST(StrivonReplica, Texts) {
    forecast::algoritmi::Algoritmo a;
    a.MascheraPosizioni = {true, false, true, false, false};
    EXPECT_EQ(TestoCondizione(a, "101+0004502310100"), "Condizione di gioco: sortita del n. 23 in posizione 1 3");
    a.MascheraPosizioni = {true, true, true, true, true};
    EXPECT_EQ(TestoCondizione(a, "101+0004502311111"), "Condizione di gioco: sortita del n. 23 in qualsiasi posizione");
    a.Tipo = forecast::algoritmi::TipoSpia::Differenza;
    EXPECT_EQ(TestoCondizione(a, "101+00045207"), "Condizione di gioco: sortita della differenza 07");
    EXPECT_EQ(TestoPosizioniValide({false, true, false, true, false, false}), " in  1' 3' pos.");
    EXPECT_EQ(TestoPosizioniValide({true, true, true, true, true, true}), "");
    EXPECT_EQ(TestoGiorni({true, true, false, true, true, true, true, true}),
              "Solo nelle estrazioni del  martedì mercoledì giovedì sabato");
    EXPECT_EQ(TestoGiorni({false, false, false, false, false, false, true, false}), "Solo nelle estrazioni del ");
    EXPECT_EQ(TestoGiorni({true, true, true, true, true, true, true, true}), "");

    const auto testata = IntestazioneDettaglio("a", "");
    for (std::size_t k = 3; k <= 5; ++k) EXPECT_EQ(testata[k].size(), 110u);
    // A long "Numeri in gioco" runs on under the later fields, each replacing only its own characters.
    const RigaDettaglio riga{"05/01/2021", "BA ", "C: 6 A: 10-11-12-13-14-15-16-17-18-19-20-21", " 6", " ", "07/01/2021",
                             " 1", "CA", "00001"};
    const std::string linea = LineaDettaglio(riga);
    ASSERT_EQ(linea.size(), 110u);
    EXPECT_EQ(linea.substr(3, 10), "05/01/2021");
    EXPECT_EQ(linea.substr(25, 10), "C: 6 A: 10");
    EXPECT_EQ(linea.substr(64, 2), " 6");
    EXPECT_EQ(linea.substr(66, 1), "2") << "the long text shows on after the ambata";
    EXPECT_EQ(linea.substr(100, 2), "CA");
}

} // namespace
