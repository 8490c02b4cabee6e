// The repeated-numbers window driven as the user drives it: the stretch, the kinds, the
// result list grouped by count and the draws of a clicked formation.
#include "ArchiviProva.h"
#include "terni/FinestreProva.h"
#include "RitardiProva.h"

#include "RigheStampate.h"
#include "support/ColonneLista.h"
#include "common/ArchivioLotto.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "stats/Windows.h"
#include "stats/terni/frmNumeriRipetuti.h"
#include "ui/App.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

using ritardiprova::Vuota;
using testsupport::Cella;

// Drives the repeated-numbers window by script over three draws of Bari and Cagliari, and checks
// counts, draw lists, saved files and printed pages. A calculation fills ListView2 with what came
// out more than once, highest count first; a click on one of its rows fills ListView1 with the
// draws behind it. The best-pair search fills ListView2 too, taking the ticked wheels two by two.
// An output takes two clicks, first the destination and then the list. The archive has one empty
// draw and one filled out with zeros, which must not count as numbers.
class RipetutiFinestra : public finestreprova::Finestra {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Apri(ritardiprova::Archivio({
            {{1, 2, 3, 40, 50}, {1, 2, 3, 60, 70}},
            {{3, 2, 1, 80, 81}, Vuota},
            {{4, 2, 11, 12, 13}, {90, 2, 0, 0, 0}},
        }));
    }
    static std::string TestaEstrazioni() { return "       Data       Numeri estratti     Ruota       Progressivo"; }
    stats::frmNumeriRipetuti& f() { return ui::form<stats::frmNumeriRipetuti>(); }
    std::string Riga(ui::ListView& l, int r) { return finestreprova::Riga(l, r); }
};

TEST_F(RipetutiFinestra, NumbersByCountAndTheDrawsOfAPair) {
    Esegui("open frmNumeriRipetuti\n");
    Esegui("set frmNumeriRipetuti.chkRuota(1) 1\nset frmNumeriRipetuti.chkRuota(2) 1\n"
           "click frmNumeriRipetuti.optPeriodo(3)\nset frmNumeriRipetuti.DTPickerDa 01/01/2021\n"
           "set frmNumeriRipetuti.DTPickerA 03/01/2021\nclick frmNumeriRipetuti.cmdCalcola\n");
    // Just 1, 2 and 3 came out more than once. The zeros filling the last Cagliari draw would
    // reach a count of three if they were taken as numbers.
    ASSERT_EQ(f().ListView2.Count(), 3);
    // 2 is in all three Bari draws and in both that Cagliari has: 3 + 2 = 5.
    EXPECT_EQ(Riga(f().ListView2, 1), "   5 volte : | 2| ");
    EXPECT_EQ(Riga(f().ListView2, 2), "   3 volte : | 1| ");
    // 3 came out as often as 1. The count is written on the first row of its group and left blank
    // on the next.
    EXPECT_EQ(Riga(f().ListView2, 3), " | 3| ");

    Esegui("set frmNumeriRipetuti.cboSorte Coppie\nclick frmNumeriRipetuti.cmdCalcola\n"
           "click frmNumeriRipetuti.ListView2 1\n");
    // 1 and 2 came out together on both wheels in the first draw and on Bari in the second, hence
    // the three draws listed after the click.
    EXPECT_EQ(Riga(f().ListView2, 1), "   3 volte : | 1- 2| ");
    ASSERT_EQ(f().ListView1.Count(), 3);
    EXPECT_EQ(Riga(f().ListView1, 3), "02/01/2021| 3| 2| 1|80|81|Bari      |    3");
    // The numbers stay in the order drawn, here 3, 2, 1. Bold marks those of the clicked pair: the
    // 2 in second place, not the 3 in first.
    EXPECT_TRUE(finestreprova::CellaSotto(f().ListView1, 3, "2°").Bold);
    EXPECT_FALSE(finestreprova::CellaSotto(f().ListView1, 3, "1°").Bold);
    // "Data" sorts by date, the latest first at the first click, the earliest at the next.
    Esegui("column frmNumeriRipetuti.ListView1 1\n");
    EXPECT_EQ(f().ListView1.Item(1).Text(), "02/01/2021");
    Esegui("column frmNumeriRipetuti.ListView1 1\n");
    EXPECT_EQ(f().ListView1.Item(1).Text(), "01/01/2021");

    // A new kind empties both lists.
    Esegui("set frmNumeriRipetuti.cboSorte Terzine\n");
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_EQ(f().ListView1.Count(), 0);
}

TEST_F(RipetutiFinestra, BestPairListsEachPairAndRefusesOnce) {
    Esegui("open frmNumeriRipetuti\n");
    // Clears the twelve boxes, so the wheels ticked below do not depend on how the window opens.
    for (int w = 0; w <= 11; ++w) Esegui("set frmNumeriRipetuti.chkRuota(" + std::to_string(w) + ") 0\n");
    Esegui("set frmNumeriRipetuti.chkRuota(1) 1\nset frmNumeriRipetuti.chkRuota(2) 1\nclick frmNumeriRipetuti.cmdBest\n");
    ASSERT_FALSE(Messaggi().empty());
    EXPECT_EQ(Messaggi().back(), "Selezionare almeno 3 ruote!");
    // Florence is the third wheel and has no draws, so a pair with it counts what the other wheel
    // drew alone.
    Esegui("set frmNumeriRipetuti.chkRuota(3) 1\nclick frmNumeriRipetuti.optPeriodo(3)\n"
           "set frmNumeriRipetuti.DTPickerDa 01/01/2021\nset frmNumeriRipetuti.DTPickerA 03/01/2021\n"
           "click frmNumeriRipetuti.cmdBest\n");
    ASSERT_GE(f().ListView2.Count(), 2);
    EXPECT_EQ(Riga(f().ListView2, 1), "   5 volte :| 2|BA-CA");
    // Cagliari drew 2 in the first and third draws and Florence nothing: 2 + 0.
    EXPECT_EQ(Riga(f().ListView2, 3), "   2 volte :| 2|CA-FI");
    // Three wheels make three pairs, BA-CA, BA-FI and CA-FI, and the bar counts pairs.
    EXPECT_EQ(f().ProgressBar1.Max(), 3);
    // A row of the search lists the draws of its two wheels only.
    Esegui("click frmNumeriRipetuti.ListView2 1\n");
    ASSERT_EQ(f().ListView1.Count(), 4);
    const auto ruota = [this](int r) { return vb::Trim(Cella(f().ListView1, r, "Ruota")); };
    for (int r = 1; r <= 4; ++r) EXPECT_TRUE(ruota(r) == "Bari" || ruota(r) == "Cagliari") << ruota(r);
    // Sorted, the list still knows each row's pair: CA-FI's draws are on those two wheels.
    Esegui("column frmNumeriRipetuti.ListView2 3\n");
    ASSERT_EQ(Cella(f().ListView2, 1, "Ruote"), "CA-FI");
    Esegui("click frmNumeriRipetuti.ListView2 1\n");
    ASSERT_GT(f().ListView1.Count(), 0);
    for (int r = 1; r <= f().ListView1.Count(); ++r) EXPECT_TRUE(ruota(r) == "Cagliari" || ruota(r) == "Firenze") << ruota(r);
    // A refused stretch is told once, not once per pair of wheels.
    const auto prima = Messaggi().size();
    Esegui("set frmNumeriRipetuti.DTPickerDa 03/01/2021\nset frmNumeriRipetuti.DTPickerA 01/01/2021\n"
           "click frmNumeriRipetuti.cmdBest\n");
    EXPECT_EQ(Messaggi().size(), prima + 1);
    EXPECT_EQ(f().ListView2.Count(), 0);
}

TEST_F(RipetutiFinestra, SavedAndPrintedLists) {
    Esegui("open frmNumeriRipetuti\n");
    for (int w = 0; w <= 11; ++w) Esegui("set frmNumeriRipetuti.chkRuota(" + std::to_string(w) + ") 0\n");
    Esegui("set frmNumeriRipetuti.chkRuota(1) 1\nset frmNumeriRipetuti.chkRuota(2) 1\n"
           "click frmNumeriRipetuti.optPeriodo(3)\nset frmNumeriRipetuti.DTPickerDa 01/01/2021\n"
           "set frmNumeriRipetuti.DTPickerA 03/01/2021\nset frmNumeriRipetuti.cboSorte Coppie\n"
           "click frmNumeriRipetuti.cmdCalcola\n");
    ASSERT_TRUE(f().cmdPrintToFile.Enabled());
    // Nothing clicked yet: no draw list to save.
    Esegui("click frmNumeriRipetuti.cmdPrintToFile\nclick frmNumeriRipetuti.cmdStampaListaEstrazioni\n");
    EXPECT_EQ(Messaggi().back(), "Nessuna estrazione da stampare!");

    const auto file = dir / "rip.txt";
    Esegui("click frmNumeriRipetuti.cmdPrintToFile\nanswer save " + file.string() +
           "\nclick frmNumeriRipetuti.cmdStampaListaRipetuti\n");
    const auto righe = prova::RigheCrLf(testsupport::ReadFile(file));
    ASSERT_GE(righe.size(), 10u);
    EXPECT_EQ(righe[1], "Quintara - Lista Coppie ripetuti dal 01/01/2021 al 03/01/2021    ");
    EXPECT_EQ(righe[2], "    Ruote : BA, CA");
    EXPECT_EQ(righe[7], "   Ricorrenze     Numeri    Ruote      Ricorrenze     Numeri    Ruote");
    // The file sets two columns of rows side by side, and the cut at 32 keeps to the left one. 1-3
    // has the same count as 1-2, so its line leaves the count blank.
    EXPECT_EQ(righe[9].substr(0, 32), "    3 volte :      1- 2         ");
    EXPECT_EQ(righe[10].substr(0, 32), "                   1- 3         ");
    // Nine heading lines and a block of 50, though just three pairs repeat here: the block is not
    // shortened to the rows in use.
    EXPECT_EQ(righe.size(), 9u + 50u);

    Esegui("click frmNumeriRipetuti.ListView2 1\nclick frmNumeriRipetuti.cmdPrintToFile\nanswer save " +
           (dir / "estr.txt").string() + "\nanswer msgbox yes\nclick frmNumeriRipetuti.cmdStampaListaEstrazioni\n");
    const auto estr = prova::RigheCrLf(testsupport::ReadFile(dir / "estr.txt"));
    // Unlike the list of counts, this file is as long as its rows: nine heading lines, then one
    // for each of the three draws.
    ASSERT_EQ(estr.size(), 9u + 3u);
    EXPECT_EQ(estr[5], "        3 volte :   1- 2");
    EXPECT_EQ(estr[9], "     01/01/2021    1  2  3 40 50      Bari             1    ");

    Esegui("click frmNumeriRipetuti.cmdStampa\nanswer printer 1\nclick frmNumeriRipetuti.cmdStampaListaEstrazioni\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto pagina = prova::RigheStampate(platform.Documents()[0].Pages.at(0));
    EXPECT_NE(std::find(pagina.begin(), pagina.end(), TestaEstrazioni() + "    Pag.1"), pagina.end());
}

// The lists print and save the rows the search listed, in the lists' order: neither the
// cells shown nor the captions of the buttons are read back.
TEST_F(RipetutiFinestra, OutputsFollowTheRowsListedNotTheCellsShown) {
    Esegui("open frmNumeriRipetuti\nset frmNumeriRipetuti.chkRuota(0) 0\nset frmNumeriRipetuti.chkRuota(1) 1\n"
           "set frmNumeriRipetuti.chkRuota(2) 1\nclick frmNumeriRipetuti.optPeriodo(3)\n"
           "set frmNumeriRipetuti.DTPickerDa 01/01/2021\nset frmNumeriRipetuti.DTPickerA 03/01/2021\n"
           "set frmNumeriRipetuti.cboSorte Coppie\nclick frmNumeriRipetuti.cmdCalcola\n"
           "click frmNumeriRipetuti.ListView2 1\n");
    ASSERT_EQ(Cella(f().ListView2, 1, "Numeri"), " 1- 2");
    int salvati = 0;
    // Gives each save a new file name, so a save that wrote nothing cannot be hidden by the text
    // of an earlier one.
    const auto salva = [&](const char* lista) {
        const auto file = dir / ("lista" + std::to_string(++salvati) + ".txt");
        Esegui("click frmNumeriRipetuti.cmdPrintToFile\nanswer save " + file.string() + "\nclick frmNumeriRipetuti." +
               lista + "\n");
        return prova::RigheCrLf(testsupport::ReadFile(file));
    };
    // Sorted by the numbers, latest first, the clicked pair moves down; the draw list still
    // heads with the pair whose draws it shows.
    Esegui("column frmNumeriRipetuti.ListView2 2\n");
    ASSERT_NE(Cella(f().ListView2, 1, "Numeri"), " 1- 2");
    // Taken after the sort and before the cells are overwritten: these two texts are the reference
    // for the later saves.
    const auto ripetuti = salva("cmdStampaListaRipetuti"), estrazioni = salva("cmdStampaListaEstrazioni");
    ASSERT_GE(ripetuti.size(), 10u);
    EXPECT_NE(ripetuti[9].find(Cella(f().ListView2, 1, "Numeri")), std::string::npos) << ripetuti[9];
    ASSERT_EQ(estrazioni.size(), 9u + 3u);
    EXPECT_EQ(estrazioni[5], "        3 volte :   1- 2");
    EXPECT_EQ(estrazioni[9], "     01/01/2021    1  2  3 40 50      Bari             1    ");

    finestreprova::ScriviSopra(f().ListView1);
    finestreprova::ScriviSopra(f().ListView2);
    EXPECT_EQ(salva("cmdStampaListaRipetuti"), ripetuti);
    EXPECT_EQ(salva("cmdStampaListaEstrazioni"), estrazioni);
    // The print button's choice prints whatever its caption now reads.
    Esegui("click frmNumeriRipetuti.cmdStampa\n");
    // Renamed between the two clicks, when the destination has been chosen but the list has not.
    f().cmdStampaListaEstrazioni.SetCaption("Lista estrazioni");
    Esegui("answer printer 1\nclick frmNumeriRipetuti.cmdStampaListaEstrazioni\n");
    EXPECT_EQ(platform.Documents().size(), 1u);
}

// Both searches can be stopped: while one runs every input is off; Esc stops the count and
// the close box the best pair, each listing nothing, the inputs back as each was (the
// positions stay off with "Posizione determinata" unticked), and the next run lists in full.
TEST_F(RipetutiFinestra, EscOrTheCloseBoxStopsASearchAndListsNothing) {
    const std::string periodo = "set frmNumeriRipetuti.chkRuota(0) 0\nset frmNumeriRipetuti.chkRuota(1) 1\n"
                                "set frmNumeriRipetuti.chkRuota(2) 1\nset frmNumeriRipetuti.chkRuota(3) 1\n"
                                "click frmNumeriRipetuti.optPeriodo(3)\nset frmNumeriRipetuti.DTPickerDa 01/01/2021\n"
                                "set frmNumeriRipetuti.DTPickerA 03/01/2021\n";
    Esegui("open frmNumeriRipetuti\n" + periodo + "click frmNumeriRipetuti.cmdCalcola\n");
    // The whole list is kept to compare with the run after the stop. Florence has no draws, so the
    // three rows are those of Bari and Cagliari.
    const auto righe = f().ListView2.Dump();
    ASSERT_EQ(f().ListView2.Count(), 3);
    // The queued lines run in order while the search yields: four dumps of inputs of different
    // kinds, then Esc, so the dumps come while the search is still going.
    const std::string durante = Esegui(
        "during-yield dump frmNumeriRipetuti.cmdCalcola enabled\nduring-yield dump frmNumeriRipetuti.cboSorte enabled\n"
        "during-yield dump frmNumeriRipetuti.chkRuota(1) enabled\nduring-yield dump frmNumeriRipetuti.DTPickerDa "
        "enabled\n"
        "during-yield esc\nclick frmNumeriRipetuti.cmdCalcola\n");
    EXPECT_EQ(durante, "False\nFalse\nFalse\nFalse\n");
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    EXPECT_TRUE(f().DTPickerDa.Enabled());
    // Stays off because the stretch is set by dates. Giving the inputs back means restoring what
    // they were, not enabling them all.
    EXPECT_FALSE(f().txtNumeroEstrazioni.Enabled());
    EXPECT_FALSE(f().chkPosizione[1].Enabled());
    // A click on the empty list after the stop shows no draw of the stopped stretch.
    Esegui("click frmNumeriRipetuti.ListView2 1\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    Esegui("click frmNumeriRipetuti.cmdCalcola\n");
    EXPECT_EQ(f().ListView2.Dump(), righe);

    Esegui("click frmNumeriRipetuti.cmdBest\n");
    const auto coppie = f().ListView2.Dump();
    ASSERT_GT(f().ListView2.Count(), 0);
    Esegui("during-yield esc\nclick frmNumeriRipetuti.cmdBest\n");
    EXPECT_EQ(f().ListView2.Count(), 0);
    EXPECT_TRUE(f().cmdBest.Enabled());
    // The search takes the wheels two at a time, so a stop midway must not leave the ticks of one
    // pair in place of the user's three.
    for (int w = 1; w <= 3; ++w) EXPECT_EQ(f().chkRuota[w].Value(), ui::vbChecked) << "the wheels as they were";
    Esegui("click frmNumeriRipetuti.cmdBest\n");
    EXPECT_EQ(f().ListView2.Dump(), coppie);
    Esegui("during-yield close frmNumeriRipetuti\nclick frmNumeriRipetuti.cmdBest\n");
    EXPECT_EQ(ui::app().FindLoaded("frmNumeriRipetuti"), nullptr) << "the window goes once the search has stopped";
}

TEST_F(RipetutiFinestra, RefusalsOfTheStretchAndPositions) {
    // The stretch is a number of draws until another period option is clicked, so this text box is
    // what gets checked, and 0 is refused.
    Esegui("open frmNumeriRipetuti\nset frmNumeriRipetuti.txtNumeroEstrazioni 0\nclick frmNumeriRipetuti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Inserire un numero valido!");
    // 100 passes the number check although the archive has three draws. What is left to refuse is
    // asking for fixed positions and ticking none.
    Esegui("set frmNumeriRipetuti.txtNumeroEstrazioni 100\nset frmNumeriRipetuti.chkPosDet 1\n"
           "click frmNumeriRipetuti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "E' necessario selezionare almeno una posizione estrattiva !");
    // The positions are unticked again, so that the reversed dates are the one thing left to
    // refuse.
    Esegui("click frmNumeriRipetuti.optPeriodo(3)\nset frmNumeriRipetuti.chkPosDet 0\n"
           "set frmNumeriRipetuti.DTPickerDa 03/01/2021\nset frmNumeriRipetuti.DTPickerA 01/01/2021\n"
           "click frmNumeriRipetuti.cmdCalcola\n");
    EXPECT_EQ(Messaggi().back(), "Data finale minore della data iniziale !");
}

} // namespace
