// The figure search: the calculation on small archives worked out by hand, and the window
// driven as the user drives it, together and wheel by wheel.
#include "ScenarioAmbetti.h"

#include "archive/RigheStampate.h"
#include "stats/figures/UsciteRicerca.h"

#include "common/Windows.h"
#include "common/clsIni.h"
#include "stats/figures/frmRicercaFigure.h"
#include "stats/searches/RicercaNumeri.h"
#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

using common::RecordEstrazione;
using prova::Estrazione;
using stats::TipoFigura;

namespace {

// For a figure search Numeri holds figures, not drawn numbers, and tipo says how they are worked
// out. Fine at 1000 lies past the end of these small archives, so they are searched whole on wheel
// 1, Bari, at all five positions.
stats::ParametriRicercaNumeri Figure(std::vector<int> figure, TipoFigura tipo, int sorte = 1) {
    stats::ParametriRicercaNumeri p;
    p.Periodo.Fine = 1000;
    p.Numeri = std::move(figure);
    p.Figure = tipo;
    p.Ruote[1] = true;
    p.Posizioni.fill(true);
    p.Sorte = sorte;
    return p;
}

TEST(RicercaFigureCalcolo, FiguresOfTheNumbers) {
    // Classic figures add the digits until one is left: 19 gives 10 and then 1, 89 gives 17 and
    // then 8.
    const std::pair<int, int> classiche[] = {{1, 1}, {9, 9}, {10, 1}, {19, 1}, {55, 1}, {89, 8}, {90, 9}};
    for (auto [n, f] : classiche) EXPECT_EQ(stats::ClasseNumero(n, TipoFigura::Classica), f) << n;
    // Extended figures add the digits once, so 89 gives 17. Round tens give one less than their
    // tens digit: 10 gives 0, 20 gives 1 and 90 gives 8.
    const std::pair<int, int> estese[] = {{9, 9},  {10, 0},  {11, 2},  {19, 10}, {20, 1},
                                          {21, 3}, {55, 10}, {89, 17}, {90, 8}};
    for (auto [n, f] : estese) EXPECT_EQ(stats::ClasseNumero(n, TipoFigura::Estesa), f) << n;
}

// Ten analysed draws on Bari; figure 1 at two positions in the third, at one in the seventh.
TEST(RicercaFigureCalcolo, TheWorkedExampleOfDelaysBySorte) {
    std::vector<RecordEstrazione> arch;
    for (int d = 1; d <= 10; ++d) {
        const prova::Ruota bari = d == 3   ? prova::Ruota{1, 10, 2, 3, 4}
                                  : d == 7 ? prova::Ruota{19, 2, 3, 4, 5}
                                           : prova::Ruota{2, 3, 4, 5, 6};
        arch.push_back(Estrazione(std::to_string(10 + d) + "/01/2021", {bari}));
    }
    const auto r = stats::CercaNumeri(arch, Figure({1}, TipoFigura::Classica));
    ASSERT_EQ(r.Righe.size(), 2u);
    // A delay counts the draws passed without a hit: draws 1 and 2 before the third, draws 4, 5
    // and 6 before the seventh.
    EXPECT_EQ(r.Righe[0].Ritardo, 2);
    EXPECT_EQ(r.Righe[1].Ritardo, 3);
    EXPECT_EQ(r.Analizzate, 10);
    // Outings of sorte 1 count positions, not draws: 1 and 10 in the third draw and 19 in the
    // seventh make 3.
    EXPECT_EQ(r.Uscite[1], 3);
    EXPECT_EQ(r.Massimo[1], 3);
    EXPECT_EQ(r.RitardoAttuale(1), 3);
    // Two positions together came once, in the third draw. The longest delay is the 2 closed by
    // that hit; the 7 draws still open since then are the current delay alone, although they are
    // more.
    EXPECT_EQ(r.Uscite[2], 1);
    EXPECT_EQ(r.Massimo[2], 2);
    EXPECT_EQ(r.RitardoAttuale(2), 7);
    EXPECT_EQ(r.Uscite[3], 0);
    EXPECT_EQ(r.RitardoAttuale(3), 10);
}

// The different figures required are the smaller of the sorte and the count chosen. With figure 3
// alone, two positions showing it make an ambo; with 3 and 5 chosen, both must come up.
TEST(RicercaFigureCalcolo, AWheelNeedsAsManyDifferentFiguresAsTheSorteOrAllOfThem) {
    const std::vector<RecordEstrazione> arch = {Estrazione("05/01/2021", {{12, 21, 40, 70, 80}})};
    auto r = stats::CercaNumeri(arch, Figure({3}, TipoFigura::Classica, 2));
    ASSERT_EQ(r.Righe.size(), 1u) << "12 and 21 both have figure 3, the only one chosen";
    EXPECT_EQ(r.Uscite[1], 2);
    EXPECT_EQ(r.Uscite[2], 1);
    r = stats::CercaNumeri(arch, Figure({3, 5}, TipoFigura::Classica, 2));
    EXPECT_TRUE(r.Righe.empty()) << "one different figure of two chosen makes no ambo";
    // Extended: 10 is figure 0, which is never chosen; 20 is figure 1 like 1.
    const std::vector<RecordEstrazione> estese = {Estrazione("05/01/2021", {{10, 20, 40, 50, 60}})};
    r = stats::CercaNumeri(estese, Figure({1}, TipoFigura::Estesa));
    ASSERT_EQ(r.Righe.size(), 1u);
    // Colpiti is indexed from 0, so the mark at 1 is the 20 drawn second. By classic figures the
    // 10 before it would be marked too.
    EXPECT_EQ(r.Righe[0].Colpiti, (std::array<bool, 5>{false, true, false, false, false}));
}

// Each draw gives Bari first and Cagliari second. Figure 3 comes up on two wheels in all: Bari in
// the first draw (12 and 21) and Cagliari in the second (30). The expected list and panel rest on
// that.
class RicercaFigureFinestra : public prova::ScenarioAmbetti {
protected:
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri({
            Estrazione("05/01/2021", {{12, 21, 40, 50, 60}, {1, 2, 4, 5, 6}}),
            Estrazione("07/01/2021", {{1, 2, 4, 5, 6}, {30, 8, 9, 20, 11}}),
            Estrazione("09/01/2021", {{1, 2, 4, 5, 6}, {7, 8, 9, 10, 11}}),
        });
        common::RegisterCommonWindows();
    }
    stats::frmRicercaFigure& f() { return ui::form<stats::frmRicercaFigure>(); }
};

TEST_F(RicercaFigureFinestra, ListsTheWheelsWithTheirFiguresAndFillsThePanel) {
    // Table labels count from 0, so label 2 is figure 3.
    Esegui("open frmDati\nset frmDati.txtNumEstrazioneInizio 1\nset frmDati.txtNumEstrazioneFine 3\n"
           "open frmRicercaFigure\nclick frmRicercaFigure.lblTabella(2)\n");
    EXPECT_EQ(f().lblSelezionati.Caption(), " 1");
    Esegui("click frmRicercaFigure.cmdCalcola\n");
    // The list shows figures in place of the numbers drawn: 12, 21, 40, 50, 60 read 3, 3, 4, 5, 6.
    EXPECT_EQ(Esegui("dump frmRicercaFigure.ListView1\n"),
              "Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n"
              "05/01/2021  \t 3\t 3\t 4\t 5\t 6\t    0\tBari      \t     1\n"
              "07/01/2021  \t 3\t 8\t 9\t 2\t 2\t    0\tCagliari  \t     2\n");
    // The panel by the names the user's scripts know; figures show no expected hits.
    EXPECT_EQ(Esegui("dump frmRicercaFigure.lblNUmeroEstrazioni caption\n"
                     "dump frmRicercaFigure.lblestratti(0) caption\ndump frmRicercaFigure.lblestratti(1) caption\n"
                     "dump frmRicercaFigure.lblAmbi(0) caption\ndump frmRicercaFigure.lblAmbi(3) caption\n"),
              "3\n3 \n\n1 \nattuale 2\n");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    // Determined positions go with the estratti only.
    Esegui("set frmRicercaFigure.cboSorte Ambi\nset frmRicercaFigure.chkPosDet 1\n");
    EXPECT_EQ(Messaggi().back(), "La ricerca in posizione determinata è possibile solamente con i singoli estratti!");
    EXPECT_EQ(f().chkPosDet.Value(), ui::vbUnchecked);
}

// With no figure chosen, on opening, after the last is cleared or after "Cancella", the
// calculate button says what to choose; with figures but no determined position,
// it asks for a position.
TEST_F(RicercaFigureFinestra, WithNothingChosenCalculatingSaysWhatToChoose) {
    struct Caso {
        const char* prima;
        const char* messaggio;
    } casi[] = {
        {"open frmRicercaFigure\n", "E' necessario selezionare almeno una figura !"},
        {"click frmRicercaFigure.lblTabella(2)\nclick frmRicercaFigure.lblTabella(2)\n",
         "E' necessario selezionare almeno una figura !"},
        {"click frmRicercaFigure.lblTabella(2)\nclick frmRicercaFigure.cmdCalcola\nclick frmRicercaFigure.cmdCancella\n",
         "E' necessario selezionare almeno una figura !"},
        {"click frmRicercaFigure.lblTabella(2)\nset frmRicercaFigure.chkPosDet 1\n",
         "E' necessario selezionare almeno una posizione estrattiva !"},
    };
    // The window stays open between cases, so their order matters: a click on a chosen label drops
    // it, and each case counts on the one before having left no figure chosen.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.prima);
        Esegui(c.prima);
        // Messages of the preparing steps are dropped, so comparing the whole list below proves
        // that the button gives this one message and no other.
        platform.ClearEvents();
        Esegui("click frmRicercaFigure.cmdCalcola\n");
        EXPECT_EQ(Messaggi(), (std::vector<std::string>{c.messaggio}));
    }
}

TEST_F(RicercaFigureFinestra, WheelByWheelFillsTheSharedReport) {
    Esegui("open frmDati\nset frmDati.txtNumEstrazioneInizio 1\nset frmDati.txtNumEstrazioneFine 3\n"
           "open frmRicercaFigure\nclick frmRicercaFigure.lblTabella(2)\nclick frmRicercaFigure.lblTabella(0)\n"
           "set frmRicercaFigure.cboSceltaElaboraz \"Ruote distinte\"\nclick frmRicercaFigure.cmdCalcola\n");
    auto& rd = ui::form<stats::frmRicNumeriRuoteDistinte>();
    EXPECT_EQ(rd.Caption(), "Quintara - Ricerca figure ruota per ruota");
    EXPECT_EQ(rd.lblNumeriCercati.Caption(), "Figure :  1 - 3 ");
    EXPECT_EQ(rd.lblUsciteTeoriche[0].Caption(), "");
    // Bari: 12 and 21 (figure 3) in the first draw, 1 (figure 1) in the other two.
    EXPECT_EQ(rd.lblNEstrazioni[0].Caption(), "3");
    // Two outings in the first draw and one in each of the others: 2 + 1 + 1. No draw of Bari
    // missed, so both delays below are 0.
    EXPECT_EQ(rd.lblUsciteEffettive[0].Caption(), "4");
    EXPECT_EQ(rd.lblRiterdoMax[0].Caption(), "0");
    EXPECT_EQ(rd.lblRiterdoAttuale[0].Caption(), "0");
    EXPECT_EQ(rd.lblNEstrazioni[2].Caption(), "0") << "Firenze was never drawn";
    // The figure search moves each row's bar at every draw of its pass, to the last one.
    for (int r : {0, 2, 9}) {
        // Three draws take the bar from 0 to 2. Row 2 gets there too, though its wheel has no
        // draws: the bar follows the draws, not the hits.
        EXPECT_EQ(rd.ProgressBar[r].Max(), 2) << r;
        EXPECT_EQ(rd.ProgressBar[r].Value(), 2) << r;
    }
    EXPECT_EQ(f().RuotaAnalisi, 1);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_TRUE(f().cmdStampa.Enabled());
}

TEST_F(RicercaFigureFinestra, TheReportAndTheStatisticsPrintoutCarryTheChosenFigures) {
    // Labels 0, 4 and 11 are figures 1, 5 and 12. The type is set first, because 12 exists among
    // the extended figures only; the classic ones stop at 9.
    Esegui("open frmDati\nset frmDati.txtNumEstrazioneInizio 1\nset frmDati.txtNumEstrazioneFine 3\n"
           "open frmRicercaFigure\nset frmRicercaFigure.optTipoFigura(1) 1\nclick frmRicercaFigure.lblTabella(0)\n"
           "click frmRicercaFigure.lblTabella(4)\nclick frmRicercaFigure.lblTabella(11)\n"
           "click frmRicercaFigure.cmdCalcola\n");
    ASSERT_GT(f().ListView1.Count(), 1);
    const std::string file = (dir / "figure.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmRicercaFigure.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Ricerca_numeri_Tutte");
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_GE(righe.size(), 19u);
    EXPECT_EQ(vb::Trim(righe[2]), "Dal " + f().txtDataInizio.Text() + " al " + f().txtDataFine.Text());
    // The text report leaves a dash after the last figure, while the printout's heading further
    // down ends at 12.
    EXPECT_EQ(righe[8], "Numeri :  1- 5-12-  ");
    EXPECT_EQ(righe[18], "   Data     Numeri  estratti   Ritardo  Ruota      ");

    platform.AnswerPrinter(1);
    // The first button opens the choice of printouts and the second prints, so the two clicks give
    // one document.
    Esegui("click frmRicercaFigure.cmdStampa\nclick frmRicercaFigure.cmdStampaSintetica\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto stampa = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GE(stampa.size(), 4u);
    EXPECT_EQ(stampa[3], "  Numeri :  1- 5-12");
    EXPECT_TRUE(f().ProgressBar1.Controllo().Visible());
}

TEST_F(RicercaFigureFinestra, ThePositionLabelsAndTheStripedSummaryOfThePanel) {
    // A label colour that is no colour number leaves every label as it was placed.
    common::ScriviImpostazioni("Settings", {{"ColoreEtichette", "bianco"}});
    EXPECT_EQ(Esegui("open frmRicercaFigure\ndump frmRicercaFigure.chkPosDet caption\n"
                     "dump frmRicercaFigure.Label2 caption\ndump frmRicercaFigure.Label3 caption\n"
                     "dump frmRicercaFigure.LabelContenitore tooltip\n"),
              "\nPosizione deter. --->\n  (solo per estratti)\nRiepilogo risultati dell'elaborazione\n");
    // The stripes by row: 5 behind the draws analysed, then 0 to 4 behind estratti to cinquine.
    const std::pair<int, ui::Color> strisce[] = {{5, 0xC0FFFF}, {0, 0xFFFFFF}, {1, 0xC0FFC0},
                                                 {2, 0xFFFFC0}, {3, 0xC0C0FF}, {4, 0xC0E0FF}};
    auto& pannello = f().Pannello;
    ASSERT_TRUE(pannello.lblSfondo && pannello.LabelContenitore);
    for (int riga = 0; riga < 6; ++riga) {
        const auto [i, colore] = strisce[riga];
        // The dump writes a colour in decimal: 0xC0FFFF reads 12648447.
        EXPECT_EQ(Esegui("dump frmRicercaFigure.lblSfondo(" + std::to_string(i) + ") backcolor\n"),
                  std::to_string(colore) + "\n");
        const ui::Label& striscia = (*pannello.lblSfondo)[i];
        EXPECT_EQ(striscia.Top(), pannello.Label8[riga].Top()) << "stripe " << i;
        EXPECT_TRUE(striscia.Container() == &pannello.Frame6);
    }
    EXPECT_EQ(pannello.LabelContenitore->BorderStyle, 1);
    // Under the values, which let them show through.
    const auto& controlli = f().Controls();
    // A control's place in the window's list stands for its layer, an earlier one lying lower.
    const auto posto = [&](const ui::Control& c) { return std::find(controlli.begin(), controlli.end(), &c) - controlli.begin(); };
    EXPECT_LT(posto((*pannello.lblSfondo)[0]), posto(pannello.lblestratti[0]));
    EXPECT_LT(posto(*pannello.LabelContenitore), posto((*pannello.lblSfondo)[5]));
    EXPECT_FALSE(pannello.lblestratti[2].BackStyleOpaque);
    // The colour is taken at loading, so the window must be closed for the new setting to show.
    Esegui("close frmRicercaFigure\n");

    // A label colour given: every label takes it when the window loads, the stripes too.
    common::ScriviImpostazioni("Settings", {{"ColoreEtichette", "12345"}});
    EXPECT_EQ(Esegui("open frmRicercaFigure\ndump frmRicercaFigure.lblSfondo(2) backcolor\n"
                     "dump frmRicercaFigure.LabelContenitore backcolor\n"),
              "12345\n12345\n");
}

TEST_F(RicercaFigureFinestra, APrintoutBeyondSevenHundredPagesWaitsForAYes) {
    const std::size_t domande = Messaggi().size();
    EXPECT_TRUE(stats::ConfermaPagine(700));
    EXPECT_EQ(Messaggi().size(), domande) << "700 pages go ahead unasked";
    platform.AnswerMsgBox(ui::vbNo);
    EXPECT_FALSE(stats::ConfermaPagine(701));
    EXPECT_EQ(Messaggi().back(), "Sono previste 701 pagine. Confermi?");
    platform.AnswerMsgBox(ui::vbYes);
    EXPECT_TRUE(stats::ConfermaPagine(701));
}

TEST(RicercaFigureStampa, TheListPrintoutsCaptionCountsItsPages) {
    // The expected pages follow whole division by 57, plus 2: 56 rows give 2, 57 give 3, and 39842
    // give 698 + 2 = 700. One row more makes 701, and the caption stops giving a number.
    const std::pair<std::size_t, const char*> casi[] = {
        {0, "Stampa tutto (circa 2 pagine)"},       {56, "Stampa tutto (circa 2 pagine)"},
        {57, "Stampa tutto (circa 3 pagine)"},      {114, "Stampa tutto (circa 4 pagine)"},
        {39842, "Stampa tutto (circa 700 pagine)"}, {39843, "Stampa tutto (oltre 700 pagine!)"},
    };
    for (const auto& [righe, didascalia] : casi) EXPECT_EQ(stats::DidascaliaStampaElenco(righe), didascalia) << righe;
}

} // namespace
