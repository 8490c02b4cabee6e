// The frequencies windows of the SuperEnalotto and of the 10eLotto driven as the user
// drives them: each part of the draw, the summary and the colour bars, both orders and
// the hand-over file, the finder, the printout, the report, "Gioca" and help.
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "bets/wagers/frmGiocate10eLotto.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/ElencoNumeriDat.h"
#include "stats/delays/Frequenze.h"
#include "stats/games/frmFrequenzeGioco.h"

#include <filesystem>
#include <sstream>

using testsupport::ReadFile;

namespace {

// The tests send the user's actions as text through Esegui and read the live window through f().
// Answers to dialogs and keys pressed during a count are queued ahead of the click that meets
// them. The archive is written and the game chosen before the window opens, and both range dates
// are set before a count. A finished count is then followed into the labels, the hand-over file,
// the printed pages and the saved report, and a stopped one must leave none of its results there.
class FrequenzeSuper : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        SuperEnalotto(giochiprova::SeiEstrazioni());
        Gioca(common::GiocoSuperEnalotto);
        Esegui("open frmFrequenzeSuperEnalotto\nset frmFrequenzeSuperEnalotto.DTPickerDa 02/01/2020\n"
               "set frmFrequenzeSuperEnalotto.DTPickerA 14/01/2020\n");
    }
    stats::frmFrequenzeSuperEnalotto& f() { return ui::form<stats::frmFrequenzeSuperEnalotto>(); }
    // Joins the two labels of a zero-based cell, so an emptied cell reads as a lone colon and one
    // comparison covers both.
    std::string Cella(int k) { return f().lblNumero[k].Caption() + ":" + f().lblValore[k].Caption(); }
    // Built while the fixture is constructed, after the base class that supplies dir and before
    // SetUp runs.
    const std::filesystem::path consegna = dir / "Datiutente/FrequenzeSuperenalotto.dat";
};

TEST_F(FrequenzeSuper, PartsSummaryColoursAndTheHandOverInTheOrderByCount) {
    EXPECT_EQ(f().Caption(), "Quintara - Frequenze SuperEnalotto");
    EXPECT_FALSE(f().FrameSingole.Visible());
    EXPECT_EQ(f().lblDemo[12].BackColor(), static_cast<ui::Color>(stats::ColoreClasse(12)));
    Esegui("click frmFrequenzeSuperEnalotto.cmdCalcola\n");
    EXPECT_TRUE(f().FrameSingole.Visible());
    // Five draws of six numbers spread over 90 numbers give 30 / 90 = 0,33, shown with one
    // decimal.
    EXPECT_EQ(f().Label2.Caption(), "Estrazioni valide per la ricerca della Sestina:  5  -  Sortita media : 0,3");
    EXPECT_EQ(Cella(0), "1:3");
    EXPECT_EQ(Cella(1), "2:2");
    EXPECT_EQ(Cella(2), "3:1");
    EXPECT_EQ(Cella(89), "90:0");
    EXPECT_EQ(f().lblColor[0].BackColor(), static_cast<ui::Color>(stats::ColoreClasse(0)));
    EXPECT_EQ(f().lblColor[89].BackColor(), static_cast<ui::Color>(stats::ColoreClasse(12)));
    common::ElencoNumeriDat e;
    // The 2 goes with the two dates of a range; the delays file, which carries its end date alone,
    // is read with 1.
    ASSERT_TRUE(common::LeggiElencoNumeri("\\Datiutente\\FrequenzeSuperenalotto.dat", 2, e));
    EXPECT_EQ(e.Ruote, "");
    EXPECT_EQ(e.Date, (std::vector<std::string>{"02/01/2020", "14/01/2020"}));
    // 1 and 2 lead by count; 3 and 4 came out once each, and equal counts stand in number order.
    EXPECT_EQ(std::vector<int>(e.Numeri.begin(), e.Numeri.begin() + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(e.Numeri.size(), 30u);

    // The jolly of one valid draw lies 8900 % above its average: no class, colour entry 0.
    std::filesystem::remove(consegna);
    // These changes drop what was calculated, so the frame and the print button are checked before
    // the next click brings results back.
    Esegui("set frmFrequenzeSuperEnalotto.cboTipo Jolly\nset frmFrequenzeSuperEnalotto.DTPickerA 04/01/2020\n"
           "click frmFrequenzeSuperEnalotto.optNumero\n");
    EXPECT_FALSE(f().FrameSingole.Visible());
    EXPECT_FALSE(f().cmdStampa.Enabled());
    Esegui("click frmFrequenzeSuperEnalotto.cmdCalcola\n");
    // One jolly over 90 numbers averages 0,011 and shows as 0,0. The colour needs the unrounded
    // average: 1 is 0,011 plus 89 times as much again, the 8900 % above.
    EXPECT_EQ(f().Label2.Caption(), "Estrazioni valide per la ricerca del Jolly:  1  -  Sortita media : 0,0");
    // In the order by number cell k holds k + 1, so the 7 stands in cell 6.
    EXPECT_EQ(Cella(6), "7:1");
    EXPECT_EQ(f().Cercacolore(1), std::nullopt);
    EXPECT_EQ(f().lblColor[6].BackColor(), static_cast<ui::Color>(stats::ColoreClasse(0)));
    // 1 never came out as jolly and takes entry 12, as the 90 did in the first count.
    EXPECT_EQ(f().lblColor[0].BackColor(), static_cast<ui::Color>(stats::ColoreClasse(12)));
    // The file of the first count was removed above; left in place it would fail this check
    // without saying anything about the second count.
    EXPECT_FALSE(std::filesystem::exists(consegna)) << "the order by number hands nothing over";
}

// Esc stops the count, in either twin: the grid stays empty, nothing is handed over or left to
// print, the inputs come back, and the next count is whole.
TEST_F(FrequenzeSuper, EscStopsTheCountAndShowsNothing) {
    // The dump is queued ahead of esc, so it reads the button while the count is still running,
    // and Esegui returns what it printed.
    const std::string durante = Esegui("during-yield dump frmFrequenzeSuperEnalotto.cmdCalcola enabled\n"
                                       "during-yield esc\nclick frmFrequenzeSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(durante, "False\n");
    EXPECT_FALSE(f().FrameSingole.Visible());
    EXPECT_EQ(Cella(0), ":");
    EXPECT_EQ(f().Label2.Caption(), "");
    EXPECT_FALSE(std::filesystem::exists(consegna));
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    // The stopped count used up the queued commands, so this one runs to its end.
    Esegui("click frmFrequenzeSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(Cella(0), "1:3");
    EXPECT_EQ(f().Label2.Caption(), "Estrazioni valide per la ricerca della Sestina:  5  -  Sortita media : 0,3");
    // Asserted first, so that the disabled buttons below are the work of the second stop and not a
    // state that was never left.
    ASSERT_TRUE(f().cmdStampa.Enabled());
    // Here the stop meets a filled grid: the old rows have to go too, not just the new ones stay
    // out.
    Esegui("during-yield esc\nclick frmFrequenzeSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(Cella(0), ":");
    EXPECT_FALSE(f().cmdStampa.Enabled()) << "the emptied grid is nothing to print";
    EXPECT_FALSE(f().cmdPrintToFile.Enabled());
}

TEST_F(FrequenzeSuper, FinderPrintoutReportGiocaAndHelp) {
    Esegui("click frmFrequenzeSuperEnalotto.cmdCalcola\nclick frmFrequenzeSuperEnalotto.cmdTrova\n"
           "set frmFrequenzeSuperEnalotto.txtEstratto(1) 2\nclick frmFrequenzeSuperEnalotto.cmdOk\n");
    EXPECT_EQ(f().lblNumero[1].BackColor(), ui::RGB(255, 0, 0));
    Esegui("click frmFrequenzeSuperEnalotto.optNumero\nclick frmFrequenzeSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumero[1].BackColor(), ui::RGB(255, 0, 0)) << "2 stands in cell 1 in both orders";
    // 1 was not asked for, so its cell keeps the window's own background.
    EXPECT_EQ(f().lblNumero[0].BackColor(), f().BackColor());

    // The outputs print the grid as calculated, whatever its labels show afterwards.
    f().lblNumero[0].SetCaption("99");
    // Cell 45 holds 46, the top of the right-hand half, so the two false captions lie in both
    // halves of the first printed row.
    f().lblValore[45].SetCaption("77");
    Esegui("answer printer 2\nclick frmFrequenzeSuperEnalotto.cmdStampa\n");
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& pagine = platform.Documents()[0].Pages;
    // Two copies make one document of two pages; reading the second shows that a later copy
    // carries the full heading and rows.
    ASSERT_EQ(pagine.size(), 2u);
    const auto righe = prova::RigheStampate(pagine[1]);
    // Nine lines of heading and border, then 45 rows of two numbers each: 9 + 45 = 54.
    ASSERT_GE(righe.size(), 54u);
    EXPECT_EQ(righe[0], std::string(7, ' ') + "Quintara - Frequenze Superenalotto dal 02/01/2020 al 14/01/2020");
    EXPECT_EQ(righe[3], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(righe[5], std::string(16, ' ') + "*--------*-----------*   *--------*-----------*");
    EXPECT_EQ(righe[9], std::string(21, ' ') + "1           3           46           0");

    const auto file = dir / "freq.txt";
    Esegui("answer save " + file.string() + "\nclick frmFrequenzeSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Frequenze_superenalotto");
    const auto linee = giochiprova::Linee(file);
    // The report has ten lines above its 45 rows, one more than the printout.
    ASSERT_EQ(linee.size(), 55u);
    EXPECT_EQ(linee[4], "");
    EXPECT_EQ(linee[6], std::string(17, ' ') + "*--------*-----------*   *--------*-----------*");
    EXPECT_EQ(linee[10], std::string(21, ' ') + "1           3           46           0 ");
    // The blank at the end of the row counts: 21 leading spaces and 39 characters make 60.
    EXPECT_EQ(linee[10].size(), 60u);

    Esegui("click frmFrequenzeSuperEnalotto.cmdGioca\nclick frmFrequenzeSuperEnalotto.cmdHelp\n");
    EXPECT_TRUE(ui::form<bets::frmGiocateSuper>().Visible());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "22050");
}

// The 10eLotto draws are derived from Lotto draws. The second one is empty and gives none, which
// leaves 1..20 and 11..30 as the two valid draws. The window is opened by each test after this
// set-up.
class Frequenze10 : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        Lotto({giochiprova::Lotto10("02/01/2020", 1, 1), prova::Estrazione("04/01/2020", {}, 2),
               giochiprova::Lotto10("07/01/2020", 11, 3)});
        Gioca(common::Gioco10eLotto);
    }
    stats::frmFrequenze10eLotto& f() { return ui::form<stats::frmFrequenze10eLotto>(); }
};

TEST_F(Frequenze10, DerivedDrawsSummaryOutputsAndItsOwnBetWindow) {
    Esegui("open frmFrequenze10eLotto\nset frmFrequenze10eLotto.DTPickerDa 02/01/2020\n"
           "set frmFrequenze10eLotto.DTPickerA 07/01/2020\nclick frmFrequenze10eLotto.cmdCalcola\n");
    // Two draws of 20 numbers over 90 give 40 / 90 = 0,44.
    EXPECT_EQ(f().Label2.Caption(), "Estrazioni valide :  2      -     Sortita media : 0,4");
    // 11 to 20 lie in both draws and fill cells 0 to 9 with a count of 2; cell 10 begins the
    // numbers drawn once.
    EXPECT_EQ(f().lblNumero[0].Caption(), "11");
    EXPECT_EQ(f().lblValore[0].Caption(), "2");
    EXPECT_EQ(f().lblValore[10].Caption(), "1");
    common::ElencoNumeriDat e;
    ASSERT_TRUE(common::LeggiElencoNumeri("\\Datiutente\\Frequenze10eLotto.dat", 2, e));
    EXPECT_EQ(e.Numeri.at(0), 11);

    Esegui("answer printer 1\nclick frmFrequenze10eLotto.cmdStampa\n");
    const auto righe = prova::RigheStampate(platform.Documents().at(0).Pages.at(0));
    EXPECT_EQ(righe[0], std::string(10, ' ') + "Quintara - Frequenze 10eLotto dal 02/01/2020 al 07/01/2020");
    EXPECT_EQ(righe[1], "     Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(platform.Documents().at(0).Pages.size(), 1u);
    const auto file = dir / "f10.txt";
    Esegui("answer save " + file.string() + "\nclick frmFrequenze10eLotto.cmdPrintToFile\n");
    // This window proposes its file name with the extension, the SuperEnalotto one without it.
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Frequenze10eLotto.txt");
    EXPECT_EQ(giochiprova::Linee(file).size(), 54u);

    Esegui("click frmFrequenze10eLotto.cmdGioca\nclick frmFrequenze10eLotto.cmdHelp\n");
    EXPECT_TRUE(ui::form<bets::frmGiocate10eLotto>().Visible());
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "12050");
}

TEST_F(Frequenze10, EscStopsTheCount) {
    Esegui("open frmFrequenze10eLotto\nset frmFrequenze10eLotto.DTPickerDa 02/01/2020\n"
           "set frmFrequenze10eLotto.DTPickerA 07/01/2020\nduring-yield esc\nclick frmFrequenze10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumero[0].Caption(), "");
    Esegui("click frmFrequenze10eLotto.cmdCalcola\n");
    EXPECT_EQ(f().lblNumero[0].Caption(), "11");
}

} // namespace
