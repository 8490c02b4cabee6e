// The number search driven as the user drives it: two windows at once, each with its own
// choices and results, the sorti offered by the count of numbers, the statistics panel,
// and the ten wheels one by one into the shared report.
#include "RicercaNumeriProva.h"
#include "ScenarioAmbetti.h"

#include "archive/RigheStampate.h"
#include "support/ColonneLista.h"

#include "stats/searches/frmRicNumeriRuoteDistinte.h"
#include "stats/searches/frmRicercaNumeriAmpia.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <functional>

using prova::Estrazione;

namespace {

// The figures expected for 5 and 12 rest on six archive draws: Bari has 5 12 30 40 50 in draw 1
// and 1 2 5 4 6 in draw 5, Cagliari 12 8 9 10 11 in draw 4 and 7 8 9 10 12 in draw 5. Changing the
// archive shifts the counts, delays and rows asserted below. In the scripts lblTabella(n) is the
// cell of number n + 1, so 4 picks 5 and 11 picks 12.
class RicercaNumeriFinestra : public prova::ScenarioAmbetti {
protected:
    void SetUp() override {
        ScenarioAmbetti::SetUp();
        Apri(ricercaprova::ArchivioCinqueDodici());
    }
    // The cast drops forms of other types, such as the wheel by wheel report. The tests rely on
    // the order: element 0 is the window a script reaches by name, element 1 the one opened after
    // it. The pointers are a snapshot, so call this again once a script has opened or closed a
    // window.
    std::vector<stats::frmRicercaNumeriAmpia*> Finestre() {
        std::vector<stats::frmRicercaNumeriAmpia*> v;
        for (ui::Form* f : ui::app().Forms())
            if (auto* r = dynamic_cast<stats::frmRicercaNumeriAmpia*>(f)) v.push_back(r);
        return v;
    }
};

TEST_F(RicercaNumeriFinestra, ThePeriodShowsInItsPickersAloneNotInTheTextCopiesBelowThem) {
    Esegui("open frmRicercaNumeriAmpia\n");
    stats::frmRicercaNumeriAmpia& f = *Finestre().at(0);
    EXPECT_TRUE(f.DTPickerDa.Visible());
    EXPECT_FALSE(f.txtDataInizio.Visible());
    EXPECT_FALSE(f.txtDataFine.Visible());
    EXPECT_EQ(f.txtDataInizio.Text(), "05/01/2021") << "still kept as text";
}

// The first window runs a search over all wheels and is then closed, so that the same script name
// reaches the second. The reference seconda must outlive that close; prima is not read after it.
TEST_F(RicercaNumeriFinestra, TwoWindowsKeepTheirOwnChoicesAndResults) {
    Esegui("open frmRicercaNumeriAmpia\nopen frmRicercaNumeriAmpia\n"
           "click frmRicercaNumeriAmpia.lblTabella(4)\nclick frmRicercaNumeriAmpia.lblTabella(11)\n"
           "click frmRicercaNumeriAmpia.cmdCalcola(0)\n");
    auto finestre = Finestre();
    ASSERT_EQ(finestre.size(), 2u);
    stats::frmRicercaNumeriAmpia& prima = *finestre[0];
    // Rit. counts the draws skipped since the previous hit: 2 on 12/01, because draws 2 and 3 had
    // neither number, and 0 on 14/01, the very next draw. The second row of 14/01 belongs to the
    // same draw and shows a dash.
    EXPECT_EQ(Esegui("dump frmRicercaNumeriAmpia.ListView1\n"),
              "Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n"
              "05/01/2021  \t 5\t12\t30\t40\t50\t    0\tBari      \t     1\n"
              "12/01/2021  \t12\t 8\t 9\t10\t11\t    2\tCagliari  \t     2\n"
              "14/01/2021  \t 1\t 2\t 5\t 4\t 6\t    0\tBari      \t     3\n"
              "14/01/2021  \t 7\t 8\t 9\t10\t12\t    -\tCagliari  \t     4\n");
    EXPECT_EQ(prima.Pannello.lblNUmeroEstrazioni.Caption(), "6");
    // One line for each sorte, estratti to cinquine: hits, expected hits, longest delay, current
    // delay. The estratti are 5, two in draw 1 on Bari and one in each other row; hits in draws 1,
    // 4 and 5 of 6 leave a longest gap of 2 and a current one of 1. The ambo came once, in draw 1,
    // so it has no gap between hits and 5 draws since. Two numbers cannot make a terno, hence N.d.
    const std::vector<std::array<std::string, 4>> attese = {
        {"5 ", "(Previsti : 1)", "Ritardo max 2", "attuale 1"}, {"1 ", "(Previsti : 0)", "Ritardo max  -", "attuale 5"},
        {"N.d.", "", "Ritardo max  -", "attuale  N.d."},        {"N.d.", "", "Ritardo max  -", "attuale  N.d."},
        {"N.d.", "", "Ritardo max  -", "attuale  N.d."},
    };
    for (std::size_t j = 0; j < 5; ++j)
        for (int i = 0; i <= 3; ++i)
            EXPECT_EQ(prima.Pannello.Riga(static_cast<int>(j) + 1)[i].Caption(), attese[j][static_cast<std::size_t>(i)])
                << j << i;
    EXPECT_TRUE(prima.cmdStampa.Enabled());
    // The second window has chosen nothing and shows nothing.
    stats::frmRicercaNumeriAmpia& seconda = *finestre[1];
    EXPECT_EQ(seconda.lblSelezionati.Caption(), "0");
    EXPECT_EQ(seconda.ListView1.Count(), 0);
    EXPECT_TRUE(seconda.NumeriScelti().empty());

    // With the first closed, the script drives the second: the ten wheels one by one.
    Esegui("close frmRicercaNumeriAmpia\n"
           "click frmRicercaNumeriAmpia.lblTabella(11)\n"
           "set frmRicercaNumeriAmpia.cboSceltaElaboraz \"Ruote distinte\"\n"
           "during-yield click frmRicercaNumeriAmpia.cmdCalcola(0)\n"
           "click frmRicercaNumeriAmpia.cmdCalcola(0)\n");
    // The script also queued a second click on cmdCalcola, to arrive at a yield of the first run.
    // The figures below are those of one run, so that click must leave them alone.
    ASSERT_EQ(Finestre().size(), 1u);
    EXPECT_EQ(seconda.ListView1.Count(), 0) << "the list stays empty wheel by wheel";
    auto& rd = ui::form<stats::frmRicNumeriRuoteDistinte>();
    EXPECT_EQ(rd.Owner(), &seconda);
    EXPECT_EQ(rd.Label2.Caption(), "Estratti dal 05/01/2021 al 16/01/2021");
    EXPECT_EQ(rd.lblNumeriCercati.Caption(), "Numeri : 12 ");
    // Draws, expected hits, actual hits, longest delay and current delay of 12. Bari hits in draw
    // 1: no draw before it, 5 after. Cagliari hits in draws 4 and 5: the three draws before its
    // first hit make the longest delay, and 1 has passed since. The zeros serve rows 2 to 9,
    // wheels without draws.
    const std::vector<std::array<std::string, 5>> righeRuote = {
        {"6", "0", "1", "0", "5"}, {"6", "0", "2", "3", "1"}, {"0", "0", "0", "0", "0"}};
    for (int r = 0; r <= 9; ++r) {
        const auto& v = righeRuote[static_cast<std::size_t>(std::min(r, 2))];
        EXPECT_EQ(rd.lblNEstrazioni[r].Caption(), v[0]) << r;
        EXPECT_EQ(rd.lblUsciteTeoriche[r].Caption(), v[1]) << r;
        EXPECT_EQ(rd.lblUsciteEffettive[r].Caption(), v[2]) << r;
        EXPECT_EQ(rd.lblRiterdoMax[r].Caption(), v[3]) << r;
        EXPECT_EQ(rd.lblRiterdoAttuale[r].Caption(), v[4]) << r;
        // Each row shows its wheel's badge, "BA" on the first to "VE" on the last.
        EXPECT_EQ(rd.imgRuota[r].Picture, "ruota-" + std::to_string(r + 1)) << r;
        EXPECT_TRUE(rd.imgRuota[r].Visible()) << r;
    }
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_TRUE(seconda.cmdCalcola[0].Enabled());
    EXPECT_TRUE(seconda.cmdCancella.Enabled());
    EXPECT_TRUE(seconda.cmdStampa.Enabled());
}

// The printer's answer is queued before the first click, so an empty document list means that the
// report itself held back, not that the dialog went unanswered.
TEST_F(RicercaNumeriFinestra, TheWheelByWheelReportPrintsOnlyWhatASearchWrote) {
    Esegui("answer printer 1\nclick frmRicNumeriRuoteDistinte.cmdStampa\n");
    EXPECT_TRUE(platform.Documents().empty()) << "nothing to print before a search";
    Esegui("open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.lblTabella(11)\n"
           "set frmRicercaNumeriAmpia.cboSceltaElaboraz \"Ruote distinte\"\n"
           "click frmRicercaNumeriAmpia.cmdCalcola(0)\nclick frmRicNumeriRuoteDistinte.cmdStampa\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
}

// The lock is tested from both sides: the window that runs must disable its own controls, and the
// other must be turned away when its button is clicked in mid-run.
TEST_F(RicercaNumeriFinestra, InputsAndPrintButtonsAreLockedWhileTheWheelsRun) {
    Esegui("open frmRicercaNumeriAmpia\nopen frmRicercaNumeriAmpia\n"
           "click frmRicercaNumeriAmpia.lblTabella(11)\n"
           "set frmRicercaNumeriAmpia.cboSceltaElaboraz \"Ruote distinte\"\n");
    auto finestre = Finestre();
    ASSERT_EQ(finestre.size(), 2u);
    // The flags start at their failing values, so a probe that never finds the run under way fails
    // the test instead of passing unnoticed.
    bool bloccata = false, altraRifiuta = false, unaSola = false;
    std::int32_t inizio = -1;
    // Checked at the first yield that finds the run under way.
    std::function<void()> controlla = [&] {
        // A yield that comes before the run has started and loaded the report just queues the
        // probe again; once the checks are made it is not queued any more. The lambda holds itself
        // and the locals by reference, which works because the run it watches ends inside the
        // Esegui call below.
        if (common::ctx().ElaborazioneInCorso() == 0 || !ui::app().FindLoaded("frmRicNumeriRuoteDistinte")) {
            platform.DuringYield(controlla);
            return;
        }
        bloccata = !finestre[0]->cmdCancella.Enabled() && !finestre[0]->cmdStampa.Enabled() &&
                   !finestre[0]->cmdCalcola[0].Enabled();
        // It is the program's one calculation: no window's run starts beside it.
        unaSola = common::Esecuzione::InCorso();
        // The other window cannot start a run of its own meanwhile.
        finestre[1]->lblTabella[4].SetBackColor(0xFFFF);
        // The cell was painted as chosen without a click, so the count is refreshed by hand;
        // otherwise the refusal could come from having no number chosen. The shared start index is
        // read after this recount, and must still be the 1 of the run under way.
        finestre[1]->ContaNumeriSelezionati();
        inizio = common::ctx().IndiceInizioRicerca;
        finestre[1]->cmdCalcola[0].Click();
        altraRifiuta = finestre[1]->ListView1.Count() == 0 && common::ctx().ElaborazioneInCorso() == 1;
    };
    platform.DuringYield(controlla);
    Esegui("click frmRicercaNumeriAmpia.cmdCalcola(0)\n");
    EXPECT_TRUE(bloccata);
    EXPECT_TRUE(altraRifiuta);
    EXPECT_TRUE(unaSola);
    EXPECT_EQ(inizio, 1);
    EXPECT_EQ(common::ctx().ElaborazioneInCorso(), 0);
    EXPECT_FALSE(common::Esecuzione::InCorso());
}

// Each step starts from the numbers the previous one left, or clears them first, so the order
// matters. A rebuild of the list keeps Estratti when it was chosen, but a chosen Terni falls back
// to Ambi even though Terni is still offered.
TEST_F(RicercaNumeriFinestra, SortiFollowTheCountAndQuickFormationsChoose) {
    // The sorte entries, the chosen one marked ">".
    auto sorti = [&] {
        // Entries are padded to eight characters, as in "Ambi    ", so the expected strings and
        // the quoted values in the scripts need the blanks too.
        const ui::ComboBox& c = Finestre()[0]->cboSorte;
        std::string s;
        for (int i = 0; i < c.ListCount(); ++i) s += (i == c.ListIndex() ? ">" : "") + c.List(i) + "\n";
        return s;
    };
    Esegui("open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.lblTabella(0)\n");
    EXPECT_EQ(sorti(), ">Estratti\n");
    Esegui("click frmRicercaNumeriAmpia.lblTabella(1)\nclick frmRicercaNumeriAmpia.lblTabella(2)\n");
    EXPECT_EQ(sorti(), ">Estratti\nAmbi    \nAmbetti \nTerni   \n") << "Estratti survives the count";
    Esegui("set frmRicercaNumeriAmpia.cboSorte \"Terni   \"\nclick frmRicercaNumeriAmpia.lblTabella(3)\n");
    EXPECT_EQ(sorti(), "Estratti\n>Ambi    \nAmbetti \nTerni   \nQuaterne\n");
    Esegui("click frmRicercaNumeriAmpia.cmdCancella\n"
           "click frmRicercaNumeriAmpia.cmdFormazione(2)\nclick frmRicercaNumeriAmpia.cmdNumero(9)\n");
    auto& f = *Finestre()[0];
    EXPECT_EQ(f.NumeriScelti(), (std::vector<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));
    EXPECT_EQ(sorti(), "Estratti\n>Ambi    \nAmbetti \nTerni   \nQuaterne\nCinquine\n");
    // Number 1 is not among the ten chosen, so this click makes eleven: the ambetti drop out and
    // the other entries stay.
    Esegui("click frmRicercaNumeriAmpia.lblTabella(0)\n");
    EXPECT_EQ(sorti(), "Estratti\n>Ambi    \nTerni   \nQuaterne\nCinquine\n") << "no ambetti beyond ten numbers";
    Esegui("click frmRicercaNumeriAmpia.cmdCancella\n"
           "click frmRicercaNumeriAmpia.cmdFormazione(1)\nclick frmRicercaNumeriAmpia.cmdNumero(0)\n");
    EXPECT_EQ(f.NumeriScelti(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Esegui("click frmRicercaNumeriAmpia.cmdCancella\nclick frmRicercaNumeriAmpia.cmdFormazione(3)\n");
    EXPECT_EQ(f.NumeriScelti(), (std::vector<int>{11, 22, 33, 44, 55, 66, 77, 88}));
    EXPECT_FALSE(f.cmdNumero[1].Enabled());
    // Determined positions offer the estratti alone; no position ticked, no sorte.
    Esegui("set frmRicercaNumeriAmpia.chkPosDet 1\n");
    EXPECT_EQ(sorti(), ">Estratti\n");
    // The list still offers Estratti here, so the refusal comes from the search's own check of the
    // positions, not from a missing sorte.
    Esegui("click frmRicercaNumeriAmpia.cmdCalcola(0)\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
    // A position ticked and then unticked, the last one: the list empties, and shows nothing.
    Esegui("set frmRicercaNumeriAmpia.chkPosizione(3) 1\n");
    EXPECT_EQ(f.cboSorte.Text(), "Estratti");
    Esegui("set frmRicercaNumeriAmpia.chkPosizione(3) 0\n");
    EXPECT_EQ(sorti(), "");
    EXPECT_EQ(f.cboSorte.Text(), "");
    // So does clearing the grid.
    Esegui("set frmRicercaNumeriAmpia.chkPosDet 0\nset frmRicercaNumeriAmpia.cboSorte \"Terni   \"\n"
           "click frmRicercaNumeriAmpia.cmdCancella\n");
    // Terni could be chosen again because the eight numbers were still in place; the empty text
    // below shows that the old choice does not linger once its list is gone.
    EXPECT_EQ(f.cboSorte.ListCount(), 0);
    EXPECT_EQ(f.cboSorte.Text(), "");
}

TEST_F(RicercaNumeriFinestra, TheCountOfAnalysedDrawsSaysWhichDrawsItCounts) {
    for (const std::string finestra : {"frmRicercaNumeriAmpia", "frmRicercaNumeriPravello"})
        for (const std::string controllo : {"Label8(0)", "lblNUmeroEstrazioni"})
            EXPECT_EQ(Esegui("open " + finestra + "\ndump " + finestra + "." + controllo + " tooltip\n"),
                      "Estrazioni effettivamente avvenute tra le 2 date di ricerca (Se sono state selezionate 2 o più "
                      "ruote - sono valide le estrazioni in cui è presente almeno una ruota)\n")
                << finestra << "." << controllo;
}

TEST_F(RicercaNumeriFinestra, TheAmbettiListTheDateAloneTheSearchByPositionsTwoBlanksAfterIt) {
    // 1 and 3: their ambetti 1-2, 1-4 and 2-3 come out on Cagliari in the first draw.
    for (const auto& [sorte, data] : {std::pair<std::string, std::string>{"Ambetti ", "05/01/2021"},
                                      std::pair<std::string, std::string>{"Estratti", "05/01/2021  "}}) {
        // The sorte is set after the two clicks because a change in the numbers rebuilds the list.
        // The window is closed at the end of each round, so Finestre()[0] is the one just
        // searched.
        Esegui("open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.lblTabella(0)\n"
               "click frmRicercaNumeriAmpia.lblTabella(2)\nset frmRicercaNumeriAmpia.cboSorte \"" +
               sorte + "\"\nclick frmRicercaNumeriAmpia.cmdCalcola(0)\n");
        auto& f = *Finestre()[0];
        // Fatal, since Item(1) needs a first row. The same date takes 10 characters in one search
        // and 12 in the other, so whole cells of the two do not compare equal.
        ASSERT_GT(f.ListView1.Count(), 0) << sorte;
        EXPECT_EQ(f.ListView1.Item(1).Text(), data) << sorte;
        Esegui("close frmRicercaNumeriAmpia\n");
    }
}

// With Terni as the minimum, only a draw with 5, 12 and 30 together on one wheel is listed; the
// rows that hold 5 or 12 without the others are left out.
TEST_F(RicercaNumeriFinestra, TheMinimumSorteMarksTheLowerSortiNotAvailable) {
    Esegui("open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.lblTabella(4)\n"
           "click frmRicercaNumeriAmpia.lblTabella(11)\nclick frmRicercaNumeriAmpia.lblTabella(29)\n"
           "set frmRicercaNumeriAmpia.cboSorte \"Terni   \"\nclick frmRicercaNumeriAmpia.cmdCalcola(0)\n");
    auto& f = *Finestre()[0];
    EXPECT_EQ(f.ListView1.Count(), 1) << "5, 12 and 30 on Bari in the first draw";
    // Sorti below the minimum show a dash as current delay, unlike those that the count of numbers
    // cannot reach, which show N.d. there.
    for (auto* riga : {&f.Pannello.lblestratti, &f.Pannello.lblAmbi}) {
        EXPECT_EQ((*riga)[0].Caption(), "N.d.");
        EXPECT_EQ((*riga)[2].Caption(), "Ritardo max  -");
        EXPECT_EQ((*riga)[3].Caption(), "attuale  -");
        EXPECT_NE((*riga)[1].Caption(), "") << "the expected hits stay";
    }
    EXPECT_EQ(f.Pannello.lblTerni[0].Caption(), "1 ");
    EXPECT_EQ(f.Pannello.lblTerni[3].Caption(), "attuale 5");
    EXPECT_FALSE(f.cmdStampa.Enabled());
}

} // namespace

namespace {

TEST_F(RicercaNumeriFinestra, TextReportHoldsTheHeadingTheStatisticsAndEveryRow) {
    Esegui("open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.lblTabella(4)\n"
           "click frmRicercaNumeriAmpia.lblTabella(11)\nclick frmRicercaNumeriAmpia.cmdCalcola(0)\n");
    const std::string file = (dir / "ricerca.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmRicercaNumeriAmpia.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").back().args[2], "Ricerca_numeri_Tutte");
    const std::string testo = testsupport::ReadFile(file);
    std::vector<std::string> righe;
    // Splits at each CR LF and steps past its two characters. Text after the last pair would be
    // dropped, so the 24 below counts closed lines.
    for (std::size_t a = 0, b; (b = testo.find("\r\n", a)) != std::string::npos; a = b + 2)
        righe.push_back(testo.substr(a, b - a));
    ASSERT_EQ(righe.size(), 24u);
    EXPECT_EQ(vb::Trim(righe[2]), "Dal 05/01/2021 al 16/01/2021");
    EXPECT_EQ(vb::Trim(righe[3]), "Ruota/e : Tutte");
    EXPECT_EQ(righe[8], "  Numeri :  5-12-");
    EXPECT_EQ(righe[9], "  Estrazioni analizzate :  6");
    const std::string& estratti = righe[11];
    // The line has fixed columns starting at 2, 14, 21, 41 and 60 and is padded to 80. The check
    // is fatal because substr throws when it starts past the end.
    ASSERT_EQ(estratti.size(), 80u);
    EXPECT_EQ(estratti.substr(2, 12), "Estratti :  ");
    EXPECT_EQ(estratti.substr(14, 2), "5 ");
    EXPECT_EQ(estratti.substr(21, 14), "(Previsti : 1)");
    EXPECT_EQ(estratti.substr(41, 13), "Ritardo max 2");
    EXPECT_EQ(estratti.substr(60, 9), "attuale 1");
    EXPECT_EQ(righe[18], "         Data     Numeri  estratti   Ritardo  Ruota");
    EXPECT_EQ(righe[20], "      05/01/2021   5 12 30 40 50         0   Bari       ");
    EXPECT_EQ(righe[23], "      14/01/2021   7  8  9 10 12         -   Cagliari   ");
}

} // namespace

namespace {

// The print button opens a frame with two choices instead of printing. Esc must close it without a
// document; it is then opened again for each printout, since a choice closes it as well.
TEST_F(RicercaNumeriFinestra, TheChooserOffersTheAnalyticAndTheSyntheticPrintout) {
    Esegui("open frmRicercaNumeriAmpia\nclick frmRicercaNumeriAmpia.lblTabella(4)\n"
           "click frmRicercaNumeriAmpia.lblTabella(11)\nclick frmRicercaNumeriAmpia.cmdCalcola(0)\n"
           "click frmRicercaNumeriAmpia.cmdStampa\n");
    auto& f = ui::form<stats::frmRicercaNumeriAmpia>();
    EXPECT_TRUE(f.frameSceltaStampa.Visible());
    EXPECT_EQ(f.cmdStampaAnalitica.Caption(), "Stampa tutto (circa 2 pagine)");
    EXPECT_EQ(f.ActiveControl(), &f.cmdStampaAnalitica) << "the first choice takes the keys";
    Esegui("key frmRicercaNumeriAmpia Esc\n");
    EXPECT_FALSE(f.frameSceltaStampa.Visible()) << "Esc cancels the choice";
    EXPECT_TRUE(platform.Documents().empty());
    platform.AnswerPrinter(1);
    Esegui("click frmRicercaNumeriAmpia.cmdStampa\nclick frmRicercaNumeriAmpia.cmdStampaAnalitica\n");
    EXPECT_FALSE(f.frameSceltaStampa.Visible());
    ASSERT_EQ(platform.Documents().size(), 1u);
    auto righe = prova::RigheStampate(platform.Documents()[0].Pages[0]);
    ASSERT_GE(righe.size(), 9u);
    EXPECT_NE(righe[1].find("Pag.1"), std::string::npos) << righe[1];
    EXPECT_EQ(righe[3], "        Data     Numeri  estratti   Ritardo  Ruota  Prog.");
    EXPECT_EQ(righe[5], "     05/01/2021    5 12 30 40 50         0   Bari     1");
    EXPECT_EQ(righe[8], "     14/01/2021    7  8  9 10 12         -   Cagliari 4");
    platform.AnswerPrinter(1);
    Esegui("click frmRicercaNumeriAmpia.cmdStampa\nclick frmRicercaNumeriAmpia.cmdStampaSintetica\n");
    ASSERT_EQ(platform.Documents().size(), 2u);
    righe = prova::RigheStampate(platform.Documents()[1].Pages[0]);
    ASSERT_GE(righe.size(), 13u);
    // The printed page ends the numbers without the dash that the text file keeps after the 12.
    EXPECT_EQ(righe[3], "  Numeri :  5-12");
    EXPECT_EQ(righe[5], "  Tutte le ruote dal 05/01/2021 al 16/01/2021");
    EXPECT_EQ(righe[7], "  Estrazioni analizzate :   6");
}

} // namespace

namespace {

// The advanced panel shown, with 5 on Bari in row 0 and 12 on Cagliari in row 2, every
// position ticked; the minimum and the span as given.
std::string PannelloAvanzato(const std::string& minimo, const std::string& passi) {
    // The boxes are numbered row by row, 11 wheels and 5 positions to a row. So wheel box 1 is
    // Bari in row 0 and 24 = 2 * 11 + 2 is Cagliari in row 2; positions 1 to 5 belong to row 0, 11
    // to 15 to row 2.
    std::string s = "open frmRicercaNumeriAmpia\nmenu frmRicercaNumeriAmpia.mnuOpzioniAvanzate\n"
                    "set frmRicercaNumeriAmpia.txtNumero(0) 5\nset frmRicercaNumeriAmpia.txtNumero(2) 12\n"
                    "set frmRicercaNumeriAmpia.chkRuotaAvanzate(1) 1\nset frmRicercaNumeriAmpia.chkRuotaAvanzate(24) 1\n"
                    "set frmRicercaNumeriAmpia.chkRuotaAvanzate(15) 1\n";
    for (int q = 1; q <= 5; ++q)
        s += "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(" + std::to_string(q) + ") 1\n" +
             "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(" + std::to_string(10 + q) + ") 1\n";
    // An empty minimum sends no line and leaves the panel's own value.
    if (!minimo.empty()) s += "set frmRicercaNumeriAmpia.txtNumeroNumeri " + minimo + "\n";
    return s + "set frmRicercaNumeriAmpia.cboPassi \"" + passi + "\"\n";
}

// Asks for both numbers within two consecutive draws. 12 on Cagliari in draw 4 and 5 on Bari in
// draw 5 satisfy it. The 5 on Bari in draw 1 does not: the 12 beside it is on the wrong wheel, and
// draw 2 brings neither.
TEST_F(RicercaNumeriFinestra, TheAdvancedPanelListsEachOccurrenceWithItsTags) {
    Esegui(PannelloAvanzato("2", " 2 estrazioni") + "click frmRicercaNumeriAmpia.cmdCalcola(1)\n");
    auto& f = *Finestre()[0];
    EXPECT_FALSE(f.chkRuota[0].Enabled()) << "the window's wheels wait while the panel shows";
    // One occurrence takes several rows: Prog. stands on the first alone, the figure after the
    // wheel is the draw's place in the span, and a blank row closes it.
    EXPECT_EQ(Esegui("dump frmRicercaNumeriAmpia.ListView1\n"),
              "Data\t1°\t2°\t3°\t4°\t5°\tRit.\tRuota\tProg.\n"
              "12/01/2021\t12\t 8\t 9\t10\t11\t-\tCA  1°\t1\n"
              "14/01/2021\t 1\t 2\t 5\t 4\t 6\t-\tBA  2°\t \n"
              "14/01/2021\t 7\t 8\t 9\t10\t12\t-\tCA  2°\t \n"
              " \t \t \t \t \t \t \t \t \n");
    // A tag packs the wheel in two digits and the draw in five: 0200004 is wheel 2, Cagliari, in
    // draw 4. The blank row carries a word instead of a draw.
    std::vector<std::string> tag;
    for (int r = 1; r <= f.ListView1.Count(); ++r) tag.push_back(f.ListView1.Item(r).Tag);
    EXPECT_EQ(tag, (std::vector<std::string>{"0200004", "0100005", "0200005", "salto"}));
    // Row 2 is 1 2 5 4 6 on Bari, so the wanted 5 is in the third column, found here by its
    // heading rather than by a fixed index.
    EXPECT_TRUE(f.ListView1.Item(2).cells[static_cast<std::size_t>(testsupport::Colonna(f.ListView1, "3°"))].Bold);
    EXPECT_EQ(f.Pannello.lblNUmeroEstrazioni.Caption(), "4");
    EXPECT_EQ(f.lblOccorrenze.Caption(), "(1 occorrenze)");
    // Three hits, 12 twice and 5 once, yet no ambo, because the two numbers are asked on different
    // wheels.
    EXPECT_EQ(f.Pannello.lblestratti[0].Caption(), "3");
    EXPECT_EQ(f.Pannello.lblAmbi[0].Caption(), "0");
    EXPECT_EQ(f.Pannello.lblestratti[1].Caption(), "");
    EXPECT_EQ(f.lblSelezionati.Caption(), "2");
    EXPECT_FALSE(f.chkRuotaAvanzate[12].Value() == ui::vbChecked) << "the empty row loses its ticks";
    EXPECT_TRUE(f.cmdStampa.Enabled());
    EXPECT_TRUE(f.cmdTabellaProbabilistica.Enabled());
    // The draw's place in its occurrence has its degree sign on screen only: the text file keeps "1'".
    const std::string file = (dir / "avanzata.txt").string();
    platform.AnswerSave(file);
    Esegui("click frmRicercaNumeriAmpia.cmdPrintToFile\n");
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find("CA  1'"), std::string::npos) << testo;
    EXPECT_EQ(testo.find("°"), std::string::npos) << testo;
    Esegui("click frmRicercaNumeriAmpia.cmdCancellaTutto\nclick frmRicercaNumeriAmpia.cmdOk\n");
    EXPECT_FALSE(f.cmdTabellaProbabilistica.Enabled());
    EXPECT_TRUE(f.chkRuota[0].Enabled());
}

TEST_F(RicercaNumeriFinestra, TheAdvancedPanelRefusesIncompleteRows) {
    struct Caso {
        std::string righe;
        std::string messaggio;
    };
    // Each case runs its lines after the helper's, so they override a complete panel. The first
    // clears the five positions of row 2, the second its wheel. The third turns the 12 into a 5
    // and adds Bari, box 23 = 2 * 11 + 1, so rows 0 and 2 clash. The last replaces the minimum of
    // 1 with 0.
    const Caso casi[] = {
        {"set frmRicercaNumeriAmpia.chkPosizioneAvanzate(12) 0\nset frmRicercaNumeriAmpia.chkPosizioneAvanzate(11) 0\n"
         "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(13) 0\nset frmRicercaNumeriAmpia.chkPosizioneAvanzate(14) 0\n"
         "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(15) 0\n",
         "Scegliere almeno una posizione estrattiva del numero 12!"},
        {"set frmRicercaNumeriAmpia.chkRuotaAvanzate(24) 0\n", "Scegliere almeno una ruota per il numero 12!"},
        {"set frmRicercaNumeriAmpia.txtNumero(2) 5\nset frmRicercaNumeriAmpia.chkRuotaAvanzate(23) 1\n",
         "Due numeri uguali con stessa ruota e stessa posizione non sono ammessi!"},
        {"set frmRicercaNumeriAmpia.txtNumeroNumeri 0\n", "Scegliere la quantità minima di numeri da rintracciare!"},
    };
    for (const Caso& c : casi) {
        Esegui(PannelloAvanzato("1", " 1 estrazione") + c.righe + "click frmRicercaNumeriAmpia.cmdCalcola(1)\n");
        EXPECT_EQ(Messaggi().back(), c.messaggio);
        EXPECT_EQ(Finestre()[0]->ListView1.Count(), 0) << c.messaggio;
        Esegui("close frmRicercaNumeriAmpia\n");
    }
    // The same number on the same wheel at other positions is allowed.
    Esegui(PannelloAvanzato("1", " 1 estrazione") +
           "set frmRicercaNumeriAmpia.txtNumero(2) 5\nset frmRicercaNumeriAmpia.chkRuotaAvanzate(23) 1\n"
           "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(1) 0\nset frmRicercaNumeriAmpia.chkPosizioneAvanzate(2) 0\n"
           "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(13) 0\nset frmRicercaNumeriAmpia.chkPosizioneAvanzate(14) 0\n"
           "set frmRicercaNumeriAmpia.chkPosizioneAvanzate(15) 0\nclick frmRicercaNumeriAmpia.cmdCalcola(1)\n");
    // Row 0 keeps positions 3 to 5 and row 2 keeps 1 and 2, so they do not overlap. On Bari the 5
    // comes first in draw 1, which answers row 2, and third in draw 5, which answers row 0: two
    // occurrences, with a span of one draw and a minimum of 1.
    EXPECT_EQ(Finestre()[0]->lblOccorrenze.Caption(), "(2 occorrenze)");
}

} // namespace
