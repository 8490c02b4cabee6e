// Keys, texts and numbers of single algorithms, the algorithm count, the start draw and the
// cycle-by-cycle check on hand-made draws.
#include "ArchiviProva.h"
#include "forecast/monthlycycle/AlgoritmiMensili.h"

#include <gtest/gtest.h>

namespace cicli_mensili_algoritmi {

using namespace forecast::brenvoli;

// Each case lists up to four estratti, then the variables. An estratto is (wheel - 1) * 5 +
// position, so 8 is Cagliari's third number and 55 the Nazionale's fifth. Keys write two digits
// per slot and dashes for an unused one: family Ambata2 with 1, 8 and variable 5 gives
// 1_2_0108--05.
TEST(CicliMensiliAlgoritmi, KeysAndTexts) {
    struct Caso { Famiglia f; RigaTipo1 r; const char* chiave; const char* testo; };
    const Caso casi[] = {
        {Famiglia::Ambata1, {3, 0, 0, 0, 17, 0, 0, 0}, "1_1_03----17", "3' su BA + 17"},
        {Famiglia::Ambata2, {1, 8, 0, 0, 5, 0, 0, 0}, "1_2_0108--05", "1' su BA + 3' su CA + 5"},
        {Famiglia::Ambata3, {1, 2, 55, 0, 90, 0, 0, 0}, "1_3_01025590", "1' su BA + 2' su BA + 5' su NZ + 90"},
        {Famiglia::Ambo1, {1, 6, 0, 0, 2, 3, 0, 0}, "2_1_01--0206--03", "1' su BA + 2  e  1' su CA + 3"},
        {Famiglia::Ambo2, {1, 2, 3, 4, 9, 9, 0, 0}, "2_2_010209030409", "1' su BA + 2' su BA + 9 e 3' su BA + 4' su BA + 9"},
        {Famiglia::Terno, {1, 2, 3, 0, 4, 0, 0, 0}, "3_1_01020304", "1' su BA + 4 e 2' su BA + 4 e 3' su BA + 4"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ChiaveAlgoritmo(c.f, c.r), c.chiave);
        EXPECT_EQ(TestoAlgoritmo(c.f, c.r), c.testo);
    }
    EXPECT_EQ(DescrizioneEstratto(55, 0), "5' su NZ");
    EXPECT_EQ(DescrizioneEstratto(0, 9), " + 9");
    EXPECT_EQ(NomeTerzina(1), "BA CA FI ");
    EXPECT_EQ(NomeTerzina(165), "TO VE NZ ");
    EXPECT_EQ(NomeCoppia(55), "VE NZ ");
}

TEST(CicliMensiliAlgoritmi, NumbersOfAKeyAtADraw) {
    // Bari 80 20 3 4 5, Cagliari 80 6 7 8 9, Firenze 10 11 12 13 14.
    const auto d = prova::Estrazione("04/01/2000", {{80, 20, 3, 4, 5}, {80, 6, 7, 8, 9}, {10, 11, 12, 13, 14}});
    std::array<bool, 12> ruote{};
    ruote[1] = ruote[2] = true;
    using V = std::vector<int>;
    // 80 + 20 gives 100, brought back to 10; adding Cagliari's 80 gives 90, which stays 90; adding
    // 15 gives 105, brought back to 15.
    EXPECT_EQ(NumeriChiave(TipoAlgoritmi::Tipo1, "1_3_01020615", 0, d, ruote), V{15}) << "each partial sum brought back";
    // Estratto 11 is Firenze's 10, but ruote marks only wheels 1 and 2, so the sum is 0 + 5.
    EXPECT_EQ(NumeriChiave(TipoAlgoritmi::Tipo1, "1_1_11----05", 0, d, ruote), V{5}) << "a wheel not of calculation reads 0";
    // Both halves of the ambo come to 80 + 10 = 90, and a type 1 key keeps the two equal numbers.
    EXPECT_EQ(TestoNumeriAlgoritmo(TipoAlgoritmi::Tipo1, NumeriChiave(TipoAlgoritmi::Tipo1, "2_1_01--1006--10", 0, d, ruote)), " 90.90");
    EXPECT_TRUE(NumeriChiave(TipoAlgoritmi::Tipo1, "1_1_01--", 0, d, ruote).empty());
    // A pair of wheels sharing 80 lists it once; pair 3 of the triple ignores its first wheel.
    EXPECT_EQ(NumeriChiave(TipoAlgoritmi::Coppie, "001", 1, d, ruote), (V{81, 21, 4, 5, 6, 7, 8, 9, 10}));
    // Cagliari's and Firenze's numbers each grow by 1, a variable that must come from the key
    // because the argument is 0. Firenze is read although ruote does not mark it.
    EXPECT_EQ(NumeriChiave(TipoAlgoritmi::Terzine, "D301001", 0, d, ruote), (V{81, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(TestoPrevisione({12, 5, 77}), "12. 5.77");
    ChiaveTipo2 k;
    EXPECT_FALSE(LeggiChiaveTipo2("D000001", k));
}

// Counts multiply the wheel choices by the variables, 90 when the variable is 0 and one when it is
// fixed: 165 * 90 = 14850 for all triples. Type 1 counts estratti in order, so two wheels with two
// addends give 10 * 9 * 90 = 8100, and the ambo over eleven wheels gives 55 * 54 * 90 * 90 =
// 24057000. A pair from one wheel cannot be made and counts 0.
TEST(CicliMensiliAlgoritmi, CountOfPossibleAlgorithms) {
    struct Caso { TipoAlgoritmi t; int sorte, addendi, ruote, variabile; std::int64_t n; };
    const Caso casi[] = {{TipoAlgoritmi::Terzine, 1, 1, 3, 5, 1},      {TipoAlgoritmi::Terzine, 1, 1, 11, 0, 14850},
                         {TipoAlgoritmi::Coppie, 1, 1, 1, 0, 0},       {TipoAlgoritmi::Coppie, 1, 1, 2, 0, 90},
                         {TipoAlgoritmi::Tipo1, 1, 1, 2, 0, 900},      {TipoAlgoritmi::Tipo1, 1, 2, 2, 0, 8100},
                         {TipoAlgoritmi::Tipo1, 2, 3, 2, 0, 0},        {TipoAlgoritmi::Tipo1, 2, 1, 11, 0, 24057000}};
    for (const auto& c : casi) EXPECT_EQ(ContaAlgoritmi(c.t, c.sorte, c.addendi, c.ruote, c.variabile), c.n);
    EXPECT_EQ(TestoContaAlgoritmi(14850), "14.850 algoritmi possibili");
    EXPECT_EQ(TestoContaAlgoritmi(24057000), "24.057.000 algoritmi possibili");
}

TEST(CicliMensiliAlgoritmi, StartDrawLeavesRoomForTheCycles) {
    const auto arc = prova::ArchivioCasuale(120, "03/01/2000", 2);
    const auto cal = CalendarioDaArchivio(arc, "NNYNYYY");
    // Index 3, two cycles, 5 colpi: the second draw of index 3 counted back from N - 5.
    std::vector<std::int32_t> terze;
    // Walking down from N - 5 leaves five draws after each start and puts the latest match first,
    // so terze[1] is two cycles back.
    for (std::int32_t n = cal.NumeroEstrazioni() - 5; n >= 1; --n)
        if (cal.IndiceMensile[static_cast<std::size_t>(n)] == 3) terze.push_back(n);
    const auto d = CercaDataPartenza(cal, false, 0, 3, 2, 5);
    EXPECT_TRUE(d.Trovata);
    EXPECT_EQ(d.Estrazione, terze[1]);
    EXPECT_FALSE(CercaDataPartenza(cal, false, 0, 3, 24, 5).Trovata);
    // A failed search still fills Estrazione, so Trovata has to be read first.
    EXPECT_EQ(CercaDataPartenza(cal, false, 0, 3, 24, 5).Estrazione, 5);
    // By month: the run holding draw N - colpi adds one cycle, so the search stops before it.
    const auto lungo = prova::ArchivioCasuale(200, "03/01/2000", 3);
    const auto cl = CalendarioDaArchivio(lungo, "NNYNYYY");
    const std::int32_t L = cl.NumeroEstrazioni() - 5;
    const int meseFine = cl.MeseEstrazione[static_cast<std::size_t>(L)];
    const auto m = CercaDataPartenza(cl, true, meseFine, 0, 1, 5);
    ASSERT_TRUE(m.Trovata);
    EXPECT_EQ(cl.MeseEstrazione[static_cast<std::size_t>(m.Estrazione)], meseFine);
    EXPECT_LT(m.Estrazione, L - 100) << "the year before";
    EXPECT_TRUE(cl.FineMese[static_cast<std::size_t>(m.Estrazione)]) << "the run's latest draw";
}

TEST(CicliMensiliAlgoritmi, CycleCheckListsTheHits) {
    // Draws of January and February 2000; Bari's first number is always 10, so the ambata
    // "1' su BA + 5" plays 15, which the game wheel, Cagliari, shows in February's second draw.
    std::vector<common::RecordEstrazione> arc;
    const char* date[] = {"04/01/2000", "06/01/2000", "01/02/2000", "03/02/2000", "05/02/2000"};
    for (int i = 0; i < 5; ++i) {
        const int x = i == 3 ? 15 : 30 + i;
        arc.push_back(prova::Estrazione(date[i], {{10, 1, 2, 3, 4}, {x, 41, 42, 43, 44}}));
    }
    const auto cal = CalendarioDaArchivio(arc, "NNYNYYY");
    ParametriVerifica p;
    p.Chiave = "1_1_01----05";
    p.RuoteCalcolo[1] = true;
    p.RuotaGioco = 2;
    p.Mese = 1;
    p.Colpi = 3;
    p.Cicli = 1;
    auto e = VerificaCicli(arc, cal, p);
    ASSERT_EQ(e.Righe.size(), 2u) << "both January draws forecast 15, judged on the same February colpi";
    EXPECT_EQ(e.Righe[0].Estrazione, 4);
    EXPECT_EQ(e.Righe[0].Origine, 1);
    EXPECT_EQ(e.Righe[1].Origine, 2);
    // February's draws 3, 4 and 5 are colpi 1, 2 and 3, so the 15 of draw 4 falls on colpo 2.
    EXPECT_EQ(e.Righe[0].Colpo, 2);
    EXPECT_TRUE(e.Righe[0].Colpito[0]);
    p.IndiceRisultati = 23; // only the month's last draw makes a forecast
    EXPECT_EQ(VerificaCicli(arc, cal, p).Righe.size(), 1u);
    p.IndiceRisultati = 0;
    p.DalMeseSuccessivo = false;
    p.Colpi = 1;
    // With one colpo and no wait for February, the check stops before draw 4, the one showing 15.
    EXPECT_TRUE(VerificaCicli(arc, cal, p).Righe.empty());
    p.Colpi = 0;
    EXPECT_EQ(VerificaCicli(arc, cal, p).Rifiuto, "Il numero dei colpi deve essere almeno 1!");
    // Type 2: the pair BA-CA plus 5 hits 15 once (an ambata).
    ParametriVerifica q = p;
    q.Tipo = TipoAlgoritmi::Coppie;
    q.Chiave = "001";
    q.Variabile = 5;
    // The copy took Colpi 0 and DalMeseSuccessivo false from the checks above, so both are set
    // again.
    q.Colpi = 3;
    q.DalMeseSuccessivo = true;
    q.RuoteCalcolo[2] = true;
    e = VerificaCicli(arc, cal, q);
    // Either January forecast contains Bari's 10 + 5 = 15 and takes one number in draw 4, which
    // gives two rows, both counted under one hit.
    EXPECT_EQ(e.QuantiRisultati(0), 2);
    EXPECT_EQ(e.Conteggi[1], 2);
    q.SorteMinima = 2;
    EXPECT_TRUE(VerificaCicli(arc, cal, q).Righe.empty());
}

} // namespace cicli_mensili_algoritmi
