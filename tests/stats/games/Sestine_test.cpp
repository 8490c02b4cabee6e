// The SuperEnalotto winning sestine: the listing with its month filter and summary, and the
// window with an empty period, the report and the printout.
#include "GiochiProva.h"
#include "RigheStampate.h"

#include "stats/games/Sestine.h"
#include "stats/games/frmSestineSuperEnalotto.h"
#include "support/ColonneLista.h"

#include <sstream>

namespace {

// Checks the listing first by calling the calculation on five hand-made records, then through the
// window, driven by script commands. The fixture loads an archive and opens the window before each
// window test. Every click on the calculate button refills the list, and the summary labels,
// report and printout are read after it, so the order of the script lines matters. Expected values
// are worked by hand from the draws.
TEST(Sestine, MonthFilterSumsAndTheMostAndLeastFrequent) {
    std::vector<common::RecordSuperEnalotto> d{prova::Super("28/01/2020", {1, 2, 3, 4, 5, 6}, 7, 0),
                                               prova::Super("01/02/2020", {90, 89, 88, 87, 86, 85}, 0, 3),
                                               prova::Super("04/02/2020", {1, 2, 0, 4, 5, 6}),
                                               prova::Super("06/02/2021", {85, 86, 87, 88, 89, 90}),
                                               prova::Super("08/02/2021", {1, 10, 20, 30, 40, 50})};
    // Positions 1 to 5 are counted from 1 and include both ends; the last argument is the month,
    // with 0 taking them all.
    const auto tutte = stats::CalcolaSestine(d, 1, 5, 0);
    ASSERT_EQ(tutte.Righe.size(), 4u) << "the incomplete record is not listed";
    EXPECT_EQ(tutte.Righe[0].Data, "28/01/2020");
    EXPECT_EQ(tutte.Righe[0].Somma, 21);
    // 90+89+88+87+86+85 = 525, reached again by the draw of 06/02/2021, which holds the same
    // numbers in another order.
    EXPECT_EQ(tutte.SommaMassima, 525);
    EXPECT_EQ(tutte.DataMassima, "01/02/2020") << "a tie keeps the earlier draw";
    EXPECT_EQ(tutte.SommaMinima, 21);
    EXPECT_EQ(tutte.PiuFrequente, 1) << "1 and 85 twice each: the smaller";
    EXPECT_EQ(tutte.FrequenzaMassima, 2);
    // 7 is the smallest number absent from the listed sestine. It is the Jolly of the first draw,
    // so this also shows that the Jolly stays out of the frequencies.
    EXPECT_EQ(tutte.MenoFrequente, 7);
    EXPECT_EQ(tutte.FrequenzaMinima, 0);
    const auto febbraio = stats::CalcolaSestine(d, 1, 5, 2);
    // The month is matched in whatever year: one draw of 2020 and two of 2021 remain.
    EXPECT_EQ(febbraio.Righe.size(), 3u);
    EXPECT_EQ(febbraio.PiuFrequente, 85);
    // 1 still appears once, on 08/02/2021, so the smallest number with no appearance is 2.
    EXPECT_EQ(febbraio.MenoFrequente, 2);
    EXPECT_TRUE(stats::CalcolaSestine(d, 1, 5, 3).Righe.empty());
}

class SestineFinestra : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        // The archive goes in before the window opens, since the tests rely on the end date the
        // window already shows at that point.
        SuperEnalotto(giochiprova::SeiEstrazioni());
        Gioca(common::GiocoSuperEnalotto);
        Esegui("open frmSestineSuperEnalotto\n");
    }
    stats::frmSestineSuperEnalotto& f() { return ui::form<stats::frmSestineSuperEnalotto>(); }
};

// Each summary value stands after its own words, the dates after "il"; the month box between
// its brackets.
TEST_F(SestineFinestra, TheSummaryValuesAndTheMonthBoxCarryTheirWords) {
    std::string righe;
    for (int i = 0; i <= 5; ++i) righe += "dump frmSestineSuperEnalotto.lblDescrizioneInfo(" + std::to_string(i) + ") caption\n";
    righe += "dump frmSestineSuperEnalotto.lblParentesi(0) caption\ndump frmSestineSuperEnalotto.lblParentesi(1) caption\n";
    // The dumps come back in the order they were asked for, one line each, so a single comparison
    // covers all eight labels.
    EXPECT_EQ(Esegui(righe), "Somma max.\nil\nSomma min.\nil\nNumero più frequente :\nNumero meno frequente :\n[\n]\n");
    // Read left to right, each row pairs its words with its values.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(f().lblDescrizioneInfo[i].Top(), f().lblInfo[i].Top()) << i;
        // The + 1 lets the words end exactly where the value begins; a wider overlap fails.
        EXPECT_LT(f().lblDescrizioneInfo[i].Left() + f().lblDescrizioneInfo[i].Width(), f().lblInfo[i].Left() + 1) << i;
    }
    // The first value lies left of the second label, so the line reads as the sum, then "il", then
    // its date.
    EXPECT_LT(f().lblInfo[0].Left(), f().lblDescrizioneInfo[1].Left());
    EXPECT_LT(f().lblParentesi1.Left() + f().lblParentesi1.Width(), f().cboMesi.Left() + 1);
    EXPECT_LT(f().cboMesi.Left() + f().cboMesi.Width(), f().lblParentesi2.Left() + 1);
}

TEST_F(SestineFinestra, ListingEmptyMonthReportAndPrintout) {
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_EQ(vb::FormatData(f().DTPickerA.Value()), "14/01/2020");
    Esegui("set frmSestineSuperEnalotto.DTPickerDa 02/01/2020\nclick frmSestineSuperEnalotto.cmdCalcola\n");
    // An assertion that ends the test, because the lines below read rows by position.
    ASSERT_EQ(f().ListView1.Count(), 5);
    EXPECT_EQ(testsupport::Cella(f().ListView1, 2, "Jolly"), "-");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 2, "Super"), "8");
    EXPECT_EQ(testsupport::Cella(f().ListView1, 1, "Somma"), "21");
    EXPECT_EQ(f().lblInfo[0].Caption(), "211");
    EXPECT_EQ(f().lblInfo[1].Caption(), "11/01/2020");
    EXPECT_EQ(f().lblInfo[4].Caption(), "1 (3 volte)");
    EXPECT_TRUE(f().cmdStampa.Enabled());
    // One draw: a count of 1 takes the singular.
    Esegui("set frmSestineSuperEnalotto.DTPickerDa 11/01/2020\nclick frmSestineSuperEnalotto.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 1);
    EXPECT_EQ(f().lblInfo[4].Caption(), "1 (1 volta)");
    // Brings the five rows back, as the cells changed next belong to row 2.
    Esegui("set frmSestineSuperEnalotto.DTPickerDa 02/01/2020\nclick frmSestineSuperEnalotto.cmdCalcola\n");
    ASSERT_EQ(f().ListView1.Count(), 5);

    // The report takes the rows as listed, whatever the cells show afterwards.
    f().ListView1.Item(2).SetSubItem(testsupport::Colonna(f().ListView1, "Somma"), "99");
    f().ListView1.Item(2).SetSubItem(testsupport::Colonna(f().ListView1, "Jolly"), "5");
    const auto file = dir / "sest.txt";
    // The answer to the save dialog is given before the click that opens it.
    Esegui("answer save " + file.string() + "\nclick frmSestineSuperEnalotto.cmdPrintToFile\n");
    EXPECT_EQ(platform.EventsOf("ShowSave").at(0).args.at(2), "Sestine_vincenti_superenalotto");
    const auto linee = giochiprova::Linee(file);
    // Eight heading lines, then one line for each of the five draws, so row 2 is linee[9].
    ASSERT_EQ(linee.size(), 8u + 5u);
    EXPECT_EQ(linee[2], vb::Centrato(std::string(10, ' '))) << "no month: ten blanks, centred";
    // 1+10+11+12+13+14 = 61, not the 99 written into the cell, and the Jolly is still "-" rather
    // than 5.
    EXPECT_EQ(linee[9], "        04/01/2020    1 10 11 12 13 14          -         8        61           ");

    // A month with no draw: the summary shows "-" rather than the running values.
    Esegui("click frmSestineSuperEnalotto.Check1\nset frmSestineSuperEnalotto.cboMesi Marzo\n"
           "click frmSestineSuperEnalotto.cmdCalcola\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f().lblInfo[i].Caption(), "-") << i;

    // The second click on Check1 lifts the month filter, so the listing has rows again before
    // printing.
    Esegui("click frmSestineSuperEnalotto.Check1\nclick frmSestineSuperEnalotto.cmdCalcola\n"
           "answer printer 2\nclick frmSestineSuperEnalotto.cmdStampa\nclick frmSestineSuperEnalotto.cmdHelp\n");
    // The two copies asked for make one document, with one page for each.
    ASSERT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(platform.Documents()[0].Pages.size(), 2u) << "each copy from a new page";
    EXPECT_EQ(platform.EventsOf("Help").at(0).args.at(1), "22020");
}

// Esc stops the listing: the inputs are off while it runs, the list stays empty with the
// summary and the output buttons as they were, and the next run lists the same rows.
TEST_F(SestineFinestra, EscStopsTheListingAndItShowsNothing) {
    Esegui("set frmSestineSuperEnalotto.DTPickerDa 02/01/2020\n");
    const std::string calcola = "click frmSestineSuperEnalotto.cmdCalcola\n";
    // The during-yield commands are queued ahead of the click and run once the listing yields. The
    // dumps precede the esc so that they see the controls while the work is still going on.
    const std::string durante = Esegui("during-yield dump frmSestineSuperEnalotto.cmdCalcola enabled\n"
                                       "during-yield dump frmSestineSuperEnalotto.DTPickerDa enabled\n"
                                       "during-yield esc\n" + calcola);
    EXPECT_EQ(durante, "False\nFalse\n");
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblInfo[0].Caption(), "");
    EXPECT_FALSE(f().cmdStampa.Enabled());
    EXPECT_TRUE(f().cmdCalcola.Enabled());
    Esegui(calcola);
    // Keeps the rows of a complete run, to compare with the run that follows a stop.
    const auto righe = f().ListView1.Dump();
    ASSERT_EQ(f().ListView1.Count(), 5);
    EXPECT_EQ(f().lblInfo[0].Caption(), "211");
    // Stops a run that starts with a full list and summary: the old rows go, but the old sum
    // stays.
    Esegui("during-yield esc\n" + calcola);
    EXPECT_EQ(f().ListView1.Count(), 0);
    EXPECT_EQ(f().lblInfo[0].Caption(), "211") << "a stopped listing leaves the summary as it was";
    Esegui(calcola);
    EXPECT_EQ(f().ListView1.Dump(), righe);
}

} // namespace
