// The markers, inverse trail and Terminator windows driven as the user drives them: the
// calculation, the refusals, the stop dialogs and the printouts.
#include "FinestreAurelanProva.h"

#include "forecast/isotopy/frmMarkers.h"
#include "forecast/isotopy/frmSciaNumerica.h"
#include "forecast/isotopy/frmTerminator2.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>

namespace {

// Makes one draw per entry, each with numbers for a single wheel, dated a day apart from
// 01/02/2021 so that draw n falls on day n. The zero before the day is needed for the first nine
// entries only: entry 3 becomes 03/02/2021.
std::vector<common::RecordEstrazione> Bari(const std::vector<prova::Ruota>& ruote) {
    std::vector<common::RecordEstrazione> a;
    for (std::size_t d = 0; d < ruote.size(); ++d)
        a.push_back(prova::Estrazione((d < 9 ? "0" : "") + std::to_string(d + 1) + "/02/2021", {ruote[d]}));
    return a;
}

class MarkersFinestra : public aurelanprova::Finestra {
protected:
    forecast::isotopy::frmMarkers& f() { return ui::form<forecast::isotopy::frmMarkers>(); }
    // One letter per wheel, in wheel order; the default ticks the first alone, the wheel the draws
    // are filled for.
    void ApriMarkers(const std::string& ruota = "YNNNNNNNNNN") {
        // Number 5 is in draws 1 and 3: two cases out of four draws. Case 1 reaches draws 2, 3 and
        // 4, case 3 reaches draw 4. Position 1 then yields 1, 5, 1 and 1 again, hence 1 three
        // times and 5 once.
        Apri(Bari({{5, 10, 20, 30, 40}, {1, 2, 3, 4, 6}, {5, 2, 7, 8, 9}, {1, 11, 12, 13, 14}}), 4, ruota);
    }
};

TEST_F(MarkersFinestra, CalculateAndPrintTheFivePositions) {
    ApriMarkers();
    // The count of following draws starts at 9, so one step down gives the 8 read below and
    // printed in the heading.
    Esegui("open frmMarkers\nset frmMarkers.cboNumero 5\nclick frmMarkers.cmdMeno\n");
    EXPECT_EQ(f().RuotaSelezionata, 1);
    EXPECT_EQ(f().txtNumeroEstrazioni.Text(), "8");
    Esegui("click frmMarkers.cmdCalcola\n");
    EXPECT_EQ(f().lblCasi.Caption(), "Sortite del  5 nel periodo considerato :  2 su 4 estrazioni");
    // The cases of draws 1 and 3 both reach draw 4, which counts once for each.
    EXPECT_EQ(f().ListView[1].Dump(), (std::vector<std::string>{"N.\tSor.", "1\t3", "5\t1"}));
    // Position 3 yields 3, 7, 12 and 12 again, which makes three rows, with 12 in front on its two
    // outings.
    EXPECT_EQ(f().ListView[3].Count(), 3);

    Esegui("answer printer 2\nclick frmMarkers.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 2u) << "each copy a document of its own";
    const auto righe = Pagina();
    EXPECT_EQ(vb::Trim(righe.at(4)), "Numero 5 sulla ruota di Bari");
    EXPECT_EQ(vb::Trim(righe.at(5)), "Ricerca markers dal 01/02/2021 al 04/02/2021 nei 8 colpi successivi");
    // Position 1 has two rows, position 3 three: three lines, blank cells where a list ends.
    ASSERT_EQ(righe.size(), 16u);
    EXPECT_EQ(righe.at(13), "              1    3%     2    2%    12    2%    13    2%    14    2%");
    // Positions 1 and 2 have run out, and their blank cells keep 7 in the column of position 3: 14
    // characters before the first number and two cells of 12 make the 38 spaces.
    EXPECT_EQ(righe.at(15), std::string(38, ' ') + "7    1%     8    1%     9    1%");
    // The cases line written over on screen: the printout keeps the one the run wrote.
    const auto stampata = PaginaSenzaOra();
    f().lblCasi.SetCaption("scritta sopra");
    Esegui("answer printer 1\nclick frmMarkers.cmdStampa\n");
    EXPECT_EQ(PaginaSenzaOra(), stampata);
}

// The printout heads the lists with the number, wheel, period and following draws of their run:
// a number, wheel or count chosen since keeps the lists and heads nothing, and the period is the
// one the run read from the settings, which the period panel may have changed since the window
// opened and filled its boxes.
TEST_F(MarkersFinestra, APrintoutHeadsItsListsWithTheInputsOfTheirRun) {
    ApriMarkers();
    Esegui("open frmMarkers\nset frmMarkers.cboNumero 5\n");
    // Written after the window opened, so the run picks it up and the boxes do not: the search
    // ends at draw 3, dated 03/02/2021, while the box keeps the date of draw 4. That difference
    // shows which of the two the heading follows.
    common::ScriviImpostazioni("Settings", {{"FineRicerca", "3"}});
    Esegui("click frmMarkers.cmdCalcola\nanswer printer 1\nclick frmMarkers.cmdStampa\n");
    const auto attese = PaginaSenzaOra();
    ASSERT_GT(attese.size(), 5u);
    // PaginaSenzaOra gives one line fewer above this heading than Pagina does, so the indexes are
    // one lower here than in the test before.
    EXPECT_EQ(vb::Trim(attese.at(3)), "Numero 5 sulla ruota di Bari");
    EXPECT_EQ(vb::Trim(attese.at(4)), "Ricerca markers dal 01/02/2021 al 03/02/2021 nei 9 colpi successivi");
    EXPECT_EQ(f().txtDataFine.Text(), "04/02/2021");
    // The changes pile up, since the window stays open from one pass to the next: the last
    // printout is made with number, wheel and count all different from those of the run. None of
    // them recalculates, so each page must equal the first.
    for (const char* cambio :
         {"set frmMarkers.cboNumero 1\n", "set frmMarkers.chkRuota(2) 1\n", "click frmMarkers.cmdPiu\n"}) {
        SCOPED_TRACE(cambio);
        Esegui(std::string(cambio) + "answer printer 1\nclick frmMarkers.cmdStampa\n");
        EXPECT_EQ(PaginaSenzaOra(), attese);
    }
}

// One draw examined: on screen the count takes the singular, the printout keeps its words.
TEST_F(MarkersFinestra, OneDrawReadsInTheSingularOnScreen) {
    Apri(Bari({{5, 10, 20, 30, 40}}), 1);
    Esegui("open frmMarkers\nset frmMarkers.cboNumero 5\nclick frmMarkers.cmdCalcola\n");
    EXPECT_EQ(f().lblCasi.Caption(), "Sortite del  5 nel periodo considerato :  1 su 1 estrazione");
    Esegui("answer printer 1\nclick frmMarkers.cmdStampa\n");
    const auto righe = Pagina();
    EXPECT_NE(std::find_if(righe.begin(), righe.end(),
                           [](const std::string& r) {
                               return vb::Trim(r) == "Sortite del  5 nel periodo considerato :  1 su 1 estrazioni";
                           }),
              righe.end());
}

TEST_F(MarkersFinestra, NoWheelTickedIsRefused) {
    ApriMarkers("NNNNNNNNNNN");
    Esegui("open frmMarkers\nclick frmMarkers.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Selezionare la ruota su cui effettuare la ricerca!");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("set frmMarkers.chkRuota(1) 1\nclick frmMarkers.cmdCalcola\n");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "Ruota", ""), "YNNNNNNNNNN");
}

class SciaFinestra : public aurelanprova::Finestra {
protected:
    forecast::isotopy::frmSciaNumerica& f() { return ui::form<forecast::isotopy::frmSciaNumerica>(); }
    void ApriScia() {
        // Number 1, held by the detection draw 5, is also in draws 1 and 3, and between these lie
        // draws 2 and 4. Number 6 is in both and gets 2, their other numbers get 1: after 6 come
        // 2, 7, 8, 9 and 10, which puts 15 on row 7.
        Apri(Bari({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 11, 12, 13, 14}, {6, 2, 15, 16, 17}, {1, 20, 21, 22, 23}}), 5);
        Esegui("open frmSciaNumerica\nclick frmSciaNumerica.cmdMeno\nclick frmSciaNumerica.cmdMeno\nclick frmSciaNumerica.cmdMeno\n");
    }
};

TEST_F(SciaFinestra, ForecastPrintAndSteps) {
    ApriScia();
    EXPECT_EQ(f().txtNumeroEstrazioni.Text(), "1");
    EXPECT_EQ(f().txtDataInizio.Text(), "01/02/2021");
    EXPECT_EQ(f().txtDataRilevazione.Text(), "05/02/2021");
    Esegui("click frmSciaNumerica.cmdCalcola\n");
    EXPECT_EQ(f().lblVeggente[1].Caption(), "6");
    EXPECT_EQ(f().lblPercento[1].Caption(), "2");
    EXPECT_EQ(f().lblVeggente[7].Caption(), "15");
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni2"), nullptr) << "the stop dialog closes at the end";
    EXPECT_TRUE(f().cmdStampa.Enabled());

    Esegui("answer printer 1\nclick frmSciaNumerica.cmdStampa\n");
    const auto righe = Pagina();
    EXPECT_EQ(vb::Trim(righe.at(4)), "Scia inversa sulla ruota di Bari");
    EXPECT_EQ(vb::Trim(righe.at(5)), "Ricerca dal 01/02/2021 al 05/02/2021 nei 1 colpi precedenti");
    // The forecast written over on screen: the printout keeps the numbers the run wrote.
    const auto stampata = PaginaSenzaOra();
    // The labels are saved before they are overwritten because the checks after the stepping read
    // them again. Rows count from 1 and the vector from 0, hence r - 1 when they are put back.
    std::vector<std::pair<std::string, std::string>> mostrati;
    for (int r = 1; r <= 7; ++r) {
        mostrati.emplace_back(f().lblVeggente[r].Caption(), f().lblPercento[r].Caption());
        f().lblVeggente[r].SetCaption("77");
        f().lblPercento[r].SetCaption("77");
    }
    Esegui("answer printer 1\nclick frmSciaNumerica.cmdStampa\n");
    EXPECT_EQ(PaginaSenzaOra(), stampata);
    for (int r = 1; r <= 7; ++r) {
        f().lblVeggente[r].SetCaption(mostrati[static_cast<std::size_t>(r - 1)].first);
        f().lblPercento[r].SetCaption(mostrati[static_cast<std::size_t>(r - 1)].second);
    }
    // Shows that the compared pages do hold the forecast: two pages lacking it would be equal as
    // well.
    EXPECT_NE(std::find_if(stampata.begin(), stampata.end(),
                           [](const std::string& r) { return r.find("15") != std::string::npos; }),
              stampata.end());

    // Stepping back disables printing and keeps the forecast shown.
    Esegui("click frmSciaNumerica.cmdPrecedente\n");
    EXPECT_EQ(f().txtDataRilevazione.Text(), "04/02/2021");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(f().lblVeggente[1].Caption(), "6");

    // The detection draw before the start draw is refused; the slider moves the start.
    Esegui("set frmSciaNumerica.txtDataInizio 05/02/2021\nclick frmSciaNumerica.cmdCalcola\n");
    // The detection draw is still 04/02/2021 from the step back, so a start of 05/02/2021 lies
    // after it. The refused run also empties the forecast, which the step alone had left on
    // screen.
    EXPECT_EQ(Messaggi().back(), "Data finale minore della data iniziale !");
    EXPECT_EQ(f().lblVeggente[1].Caption(), "");
    Esegui("set frmSciaNumerica.txtDataInizio 3/2/2021\nclick frmSciaNumerica.cmdCalcola\n");
    EXPECT_EQ(f().txtDataInizio.Text(), "03/02/2021");
    EXPECT_NE(f().lblVeggente[1].Caption(), "");
}

// The forecast stands in its own frame, each column under its heading.
TEST_F(SciaFinestra, TheForecastFrameAndItsHeadings) {
    ApriScia();
    EXPECT_EQ(Esegui("click frmSciaNumerica.cmdCalcola\ndump frmSciaNumerica.Frame2 caption\n"
                     "dump frmSciaNumerica.Label5 caption\ndump frmSciaNumerica.Label6 caption\n"),
              "Risultati ricerca\nNumeri previsti :\nvalore scie presenti :\n");
    EXPECT_LT(f().Label5.Left() + f().Label5.Width(), f().Label6.Left() + 1);
    EXPECT_LT(f().Label5.Left(), f().lblVeggente[1].Left() + 1);
    EXPECT_LT(f().Label6.Left(), f().lblPercento[1].Left() + 1);
}

TEST_F(SciaFinestra, StopButtonAndCloseBoxStopTheCalculation) {
    ApriScia();
    // A during-yield line waits until the calculation lets other events in, so it is given before
    // the click that starts the run. Both ways of stopping must end alike: nothing forecast,
    // nothing to print, the calculate button enabled again.
    for (const char* riga : {"during-yield click frmElaborazioni2.CmdStop\n", "during-yield close frmElaborazioni2\n"}) {
        // The dump is carried out in the middle of the calculation and its answer is the last text
        // out; False with its line end makes the six characters compared below.
        const std::string uscita = Esegui(std::string(riga) + "during-yield dump frmSciaNumerica.cmdCalcola enabled\n"
                                                               "click frmSciaNumerica.cmdCalcola\n");
        // The close box is refused: the dialog stays until the calculation closes it.
        EXPECT_EQ(uscita.substr(uscita.size() - 6), "False\n") << "the inputs are still while the calculation yields";
        EXPECT_EQ(f().lblVeggente[1].Caption(), "") << riga;
        EXPECT_FALSE(f().cmdStampa.Enabled());
        EXPECT_TRUE(f().cmdCalcola.Enabled());
        EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni2"), nullptr);
        // The stop flag is shared through the context, so it has to be down again after a stopped
        // run; left up, it could end the next one too.
        EXPECT_FALSE(common::ctx().ElaborazioneAnnullata);
    }
    Esegui("click frmSciaNumerica.cmdCalcola\n");
    EXPECT_EQ(f().lblVeggente[1].Caption(), "6") << "a stop is used up by the run it stopped";

    // Closing the launcher that owns the window stops the run and stays open for now.
    Esegui("open frmAurelan\nclick frmAurelan.Command1(4)\nduring-yield close frmAurelan\nclick frmSciaNumerica.cmdCalcola\n");
    EXPECT_EQ(f().lblVeggente[1].Caption(), "");
    EXPECT_NE(ui::app().FindLoaded("frmSciaNumerica"), nullptr);
    // The close asked for during the run was spent on stopping it, so a second one is needed now
    // that nothing is running.
    Esegui("close frmAurelan\n");
    EXPECT_EQ(ui::app().FindLoaded("frmSciaNumerica"), nullptr) << "its method windows go with it";
}

class TerminatorFinestra : public aurelanprova::Finestra {
protected:
    forecast::isotopy::frmTerminator2& f() { return ui::form<forecast::isotopy::frmTerminator2>(); }
    void ApriTerminator() {
        // A formation's weight adds the figures of its numbers, digits summed down to one: 6, 9
        // and 18 give 6 + 9 + 9 = 24. No other three numbers within one of these draws reach 24.
        // Number 24 itself is in draws 1 and 2, the two cases.
        Apri(Bari({{24, 1, 2, 3, 4}, {24, 10, 20, 30, 40}, {9, 6, 18, 31, 50}}), 3);
        Esegui("open frmTerminator2\nset frmTerminator2.cboNumero \"24 (terni)\"\n");
    }
};

TEST_F(TerminatorFinestra, CalculatePrintAndOptions) {
    ApriTerminator();
    Esegui("click frmTerminator2.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Dump(), (std::vector<std::string>{"Terno", "(1)  06-09-18"}));
    // Ten numbers share each figure, so weight 24 comes from figures 6, 9, 9 (10 x 45 formations),
    // 7, 8, 9 (1000) and 8, 8, 8 (120). That makes 1570, less the one drawn.
    EXPECT_EQ(f().ListView2.Count(), 1569);
    EXPECT_EQ(f().lblTotFormazioni[0].Caption(), "Sortite : 1");
    EXPECT_EQ(f().lblTotFormazioni[1].Caption(), "Vergini : 1569");
    EXPECT_EQ(f().Label5[2].Caption(), "Isolate : 1570 su 1570  di peso 24   (100,0 %)");
    EXPECT_EQ(f().lblCasi.Caption(), "Sortite del  24 nel periodo considerato :  2 su 3 estrazioni");
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni1"), nullptr);

    Esegui("answer printer 1\nclick frmTerminator2.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    // 1569 never-drawn formations six to a line, 51 items a page after the first.
    ASSERT_GT(pagine.size(), 20u);
    const auto prima = Pagina(0);
    EXPECT_EQ(vb::Trim(prima.at(4)), "Periodo dal 01/02/2021 al 03/02/2021 sulla ruota di Bari");
    EXPECT_EQ(vb::Trim(prima.at(6)), "nei 9 colpi successivi");
    EXPECT_EQ(prima.at(10), "");
    EXPECT_EQ(prima.at(11), "  Sortite : 1");
    EXPECT_EQ(prima.at(13), "  (1)  06-09-18");
    const auto ultima = Pagina(pagine.size() - 1);
    EXPECT_EQ(vb::Trim(ultima.back()), "------------------> Fine lista <------------------");

    // Every option but the wheel clears the results; "<" stops at 1.
    Esegui("set frmTerminator2.chkDoppieFigure 1\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblCasi.Caption(), "");
    EXPECT_TRUE(f().cmdStampa.Enabled()) << "printing stays enabled once a scan has completed";
    // The count starts at 9: eight clicks reach 1 and the ninth must change nothing.
    for (int i = 0; i < 9; ++i) Esegui("click frmTerminator2.cmdMeno\n");
    EXPECT_EQ(f().txtNumeroEstrazioni.Text(), "1");
}

TEST_F(TerminatorFinestra, CapogiocoRulesMessagesAndStop) {
    ApriTerminator();
    Esegui("set frmTerminator2.chkCapogioco(1) 1\nset frmTerminator2.chkCapogioco(2) 1\nclick frmTerminator2.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "I capogioco devono essere diversi!");
    Esegui("set frmTerminator2.chkCapogioco(1) 0\n");
    // The second capogioco depends on the first: taking the first away unticks the second and
    // disables it together with its list.
    EXPECT_EQ(f().chkCapogioco[2].Value(), ui::vbUnchecked);
    EXPECT_FALSE(f().chkCapogioco[2].Enabled());
    EXPECT_FALSE(f().cboCapogioco[1].Enabled());

    // A capogioco no drawn formation holds: the message after the whole enumeration.
    Esegui("set frmTerminator2.chkCapogioco(1) 1\nset frmTerminator2.cboCapogioco(1) 90\nclick frmTerminator2.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Nessuna formazione rispetta le condizioni impostate");
    EXPECT_EQ(f().Label5[2].Caption(), "");
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni1"), nullptr);

    // Weight 29 has 45100 groups of four, and three draws hold at most 15 between them, so far
    // more than 32,500 remain undrawn. The list stays empty, yet the line with the totals is still
    // filled.
    Esegui("set frmTerminator2.chkCapogioco(1) 0\nset frmTerminator2.cboNumero \"29 (quaterne)\"\nclick frmTerminator2.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Le quaterne mai sortite sono più di 32.500 - Non è possibile visualizzarle.");
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_EQ(f().Label5[2].Caption(), "Isolate : 45100 su 45100  di peso 29   (100,0 %)");

    // Closing the progress window in mid-run ends the run without results, takes the window away
    // and leaves the button enabled.
    Esegui("set frmTerminator2.cboNumero \"23 (terni)\"\nduring-yield close frmElaborazioni1\nclick frmTerminator2.cmdCalcola\n");
    EXPECT_EQ(f().lblCasi.Caption(), "");
    EXPECT_EQ(ui::app().FindLoaded("frmElaborazioni1"), nullptr);
    EXPECT_TRUE(f().cmdCalcola.Enabled());
}

} // namespace
