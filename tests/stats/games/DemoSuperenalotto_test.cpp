// The SuperEnalotto windows that extend their Lotto and 10eLotto twins, opened as their menu
// entries open them on the demo folder and driven through a calculation, a printout and a
// report each, as a user first does: no message, a filled result.
#include "GiochiProva.h"

#include "common/ArchivioLotto.h"
#include "quintara-demo/demo_folder.h"
#include "stats/formations/frmFormazioniClassicheSuperEnalotto.h"
#include "stats/games/frmRitMultiSuperEnalotto.h"
#include "stats/pairings/frmRicercaNumeriSuperEnalotto.h"
#include "stats/terni/frmNumeriRipetutiSuperEnalotto.h"

namespace {

// Drives four SuperEnalotto windows one after another in a single test, all on the same generated
// archive and the same open program state. SetUp prepares the folder, the archives and the current
// game; the test then builds one text script per window and hands it to Senza. Senza gives back an
// empty string unless a message box came up, so each script is compared with "". After each script
// the test reads the window's lists directly and looks for the report in the folder.
class DemoSuperenalotto : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        common::ApriArchivi();
        // Sets the current game and registers the common and stats windows, which the scripts then
        // open by name.
        Gioca(common::GiocoSuperEnalotto);
    }
    // Runs the lines and answers the message boxes they raised.
    std::string Senza(const std::string& righe) {
        // The dump command is appended as it stands, so righe must end with a newline or its last
        // command would run into it.
        const std::string out = Esegui(righe + "dump messages\n");
        // The whole output is returned rather than a flag, so a failed comparison shows which
        // message came up.
        return out.find("MsgBox") == std::string::npos ? "" : out;
    }
};

TEST_F(DemoSuperenalotto, EachWindowCalculatesPrintsAndReports) {
    const std::string da = common::DataEstrazione(common::EstrazioneInizio1947 + 100);
    // Records count from 1, so the number of draws is also the index of the latest one.
    const std::string a = common::DataEstrazione(common::ctx().NumeroEstrazioniSuper);
    // The answer has to stand in the script before the click that asks for a file name.
    const auto file = [&](const std::string& nome) { return "answer save " + (dir / nome).string() + "\n"; };

    // Only the end date is set here; the start date stays as the window opens with it.
    EXPECT_EQ(Senza("open frmRitMultiSuperEnalotto\nset frmRitMultiSuperEnalotto.DTPickerA " + a +
                    "\nclick frmRitMultiSuperEnalotto.cmdCalcola\nanswer printer 1\nclick frmRitMultiSuperEnalotto.cmdStampa\n" +
                    file("multi.txt") + "click frmRitMultiSuperEnalotto.cmdPrintToFile\n"),
              "");
    EXPECT_EQ(ui::form<stats::frmRitMultiSuperEnalotto>().ListView[4].Count(), 90);
    // Only the presence of the report is checked, not its text.
    EXPECT_TRUE(std::filesystem::exists(dir / "multi.txt"));

    EXPECT_EQ(Senza("open frmFormazioniClassicheSuperEnalotto\n"
                    "set frmFormazioniClassicheSuperEnalotto.DTPickerDa " + da +
                    "\nset frmFormazioniClassicheSuperEnalotto.DTPickerA " + a +
                    "\nclick frmFormazioniClassicheSuperEnalotto.optOrdine(4)\n"
                    "set frmFormazioniClassicheSuperEnalotto.cboSorte Due\n"
                    "click frmFormazioniClassicheSuperEnalotto.cmdCalcola\nanswer printer 1\n"
                    "click frmFormazioniClassicheSuperEnalotto.cmdStampa\n" + file("formazioni.txt") +
                    "click frmFormazioniClassicheSuperEnalotto.cmdPrintToFile\n"),
              "");
    EXPECT_EQ(ui::form<stats::frmFormazioniClassicheSuperEnalotto>().ListView1.Count(), 10);
    EXPECT_TRUE(std::filesystem::exists(dir / "formazioni.txt"));

    // The click on row 1 of ListView2 needs a calculated row, so it follows cmdCalcola. Here the
    // save answer comes after cmdPrintToFile, just before cmdStampaListaRipetuti.
    EXPECT_EQ(Senza("open frmNumeriRipetutiSuperEnalotto\nset frmNumeriRipetutiSuperEnalotto.cboSorte Coppie\n"
                    "click frmNumeriRipetutiSuperEnalotto.cmdCalcola\nclick frmNumeriRipetutiSuperEnalotto.ListView2 1\n"
                    "click frmNumeriRipetutiSuperEnalotto.cmdStampa\nanswer printer 1\n"
                    "click frmNumeriRipetutiSuperEnalotto.cmdStampaListaEstrazioni\n"
                    "click frmNumeriRipetutiSuperEnalotto.cmdPrintToFile\n" + file("ripetuti.txt") +
                    "click frmNumeriRipetutiSuperEnalotto.cmdStampaListaRipetuti\n"),
              "");
    const auto& ripetuti = ui::form<stats::frmNumeriRipetutiSuperEnalotto>();
    EXPECT_GT(ripetuti.ListView2.Count(), 0);
    EXPECT_GE(ripetuti.ListView1.Count(), 2);
    EXPECT_TRUE(std::filesystem::exists(dir / "ripetuti.txt"));

    std::string griglia;
    // One click per chosen number: 4 becomes a click on lblTabella(4). The clicks are joined in
    // after the open command, as they need the window.
    for (int i : {4, 11, 22, 33, 44, 55, 66, 77}) griglia += "click frmRicercaNumeriSuperEnalotto.lblTabella(" + std::to_string(i) + ")\n";
    EXPECT_EQ(Senza("open frmRicercaNumeriSuperEnalotto\n" + griglia +
                    "set frmRicercaNumeriSuperEnalotto.cboSorte Due\nset frmRicercaNumeriSuperEnalotto.DTPickerDa " + da +
                    "\nset frmRicercaNumeriSuperEnalotto.DTPickerA " + a +
                    "\nclick frmRicercaNumeriSuperEnalotto.cmdCalcola\nclick frmRicercaNumeriSuperEnalotto.cmdStampa\n"
                    "answer printer 1\nclick frmRicercaNumeriSuperEnalotto.cmdStampaSintetica\n" + file("ricerca.txt") +
                    "click frmRicercaNumeriSuperEnalotto.cmdPrintToFile\nclick frmRicercaNumeriSuperEnalotto.cmdGioca\n"),
              "");
    EXPECT_GT(ui::form<stats::frmRicercaNumeriSuperEnalotto>().ListView1.Count(), 10);
    EXPECT_TRUE(std::filesystem::exists(dir / "ricerca.txt"));
}

} // namespace
