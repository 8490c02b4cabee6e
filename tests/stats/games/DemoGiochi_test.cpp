// Every SuperEnalotto and 10eLotto statistics window driven through the scenario runner on
// the demo folder, as a user first opens it: no message, a filled result.
#include "GiochiProva.h"

#include "common/ArchivioLotto.h"
#include "quintara-demo/demo_folder.h"
#include "stats/formations/frmFormazioniClassiche10eLotto.h"
#include "stats/games/frmAmbiSuperenalotto.h"
#include "stats/games/frmFrequenzeGioco.h"
#include "stats/games/frmPrecursoriSuperEnalotto.h"
#include "stats/games/frmRitMulti10eLotto.h"
#include "stats/games/frmRitardiGioco.h"
#include "stats/games/frmRitardoSincronoSuperEnalotto.h"
#include "stats/games/frmSestineSuperEnalotto.h"
#include "stats/games/frmTerniSuperEnalotto.h"

namespace {

// Opens statistics windows of two games one after another on generated demo data, fills in their
// inputs by script, calculates, and checks that no message box came up and that lists or labels
// were filled. SetUp writes the folder with a fixed seed and only then opens the archives, which
// have to find the files in place. Senza turns the absence of messages into an empty string, so a
// failed comparison prints the messages themselves. The tests choose the game with Gioca before
// they read draw counts and dates.
class DemoGiochi : public giochiprova::Cartella {
protected:
    void SetUp() override {
        giochiprova::Cartella::SetUp();
        demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
        common::ApriArchivi();
    }
    // Runs the lines and answers the message boxes they raised.
    std::string Senza(const std::string& righe) {
        // The dump goes last so that it covers boxes raised by the lines before it. Output without
        // "MsgBox" counts as no message and comes back empty; otherwise the whole output is
        // returned.
        const std::string out = Esegui(righe + "dump messages\n");
        return out.find("MsgBox") == std::string::npos ? "" : out;
    }
};

TEST_F(DemoGiochi, EverySuperEnalottoWindowCalculates) {
    Gioca(common::GiocoSuperEnalotto);
    // The period leaves out the first 100 draws from EstrazioneInizio1947 on and ends at the last
    // one loaded.
    const std::string da = common::DataEstrazione(common::EstrazioneInizio1947 + 100);
    const std::string a = common::DataEstrazione(common::ctx().NumeroEstrazioniSuper);
    // conRit adds a third date, DTPickerARit, which is set here for the terni and ambi windows and
    // left out for the others.
    const auto date = [&](const std::string& f, bool conRit) {
        return "set " + f + ".DTPickerDa " + da + "\nset " + f + ".DTPickerA " + a + "\n" +
               (conRit ? "set " + f + ".DTPickerARit " + a + "\n" : "");
    };
    EXPECT_EQ(Senza("open frmFrequenzeSuperEnalotto\n" + date("frmFrequenzeSuperEnalotto", false) +
                    "click frmFrequenzeSuperEnalotto.cmdCalcola\n"),
              "");
    // A fill of ninety labels that stopped short would leave index 89 blank.
    EXPECT_NE(ui::form<stats::frmFrequenzeSuperEnalotto>().lblNumero[89].Caption(), "");

    // The formation is chosen before the first calculation. The two calculate buttons are pressed
    // in turn, and the lists with the same indices are checked below.
    EXPECT_EQ(Senza("open frmTerniSuperEnalotto\n" + date("frmTerniSuperEnalotto", true) +
                    "click frmTerniSuperEnalotto.cmdFormazione(1)\nclick frmTerniSuperEnalotto.cmdCalcola(0)\n"
                    "click frmTerniSuperEnalotto.cmdCalcola(1)\n"),
              "");
    EXPECT_GT(ui::form<stats::frmTerniSuperEnalotto>().ListView[0].Count(), 0);
    // The second list has an exact length, while the first only has to hold something.
    EXPECT_EQ(ui::form<stats::frmTerniSuperEnalotto>().ListView[1].Count(), 50);

    EXPECT_EQ(Senza("open frmAmbiSuperenalotto\n" + date("frmAmbiSuperenalotto", true) +
                    "click frmAmbiSuperenalotto.cmdCalcola(0)\nclick frmAmbiSuperenalotto.cmdCalcola(1)\n"),
              "");
    EXPECT_GT(ui::form<stats::frmAmbiSuperenalotto>().ListView[0].Count(), 0);
    EXPECT_EQ(ui::form<stats::frmAmbiSuperenalotto>().ListView[1].Count(), 50);

    // The steps depend on their order: the period goes into frmDati before the command is pressed,
    // and the level is typed before the button that detects the levels.
    EXPECT_EQ(Senza("open frmRitardoSincronoSuperEnalotto\n" + date("frmRitardoSincronoSuperEnalotto", false) +
                    "click frmRitardoSincronoSuperEnalotto.cmdRileva\n"
                    "set frmDati.txtNumEstrazioneInizio 3966\nset frmDati.txtNumEstrazioneFine " +
                    std::to_string(common::ctx().NumeroEstrazioniSuper) +
                    "\nclick frmRitardoSincronoSuperEnalotto.cmdComandi(1)\n"
                    "set frmRitardoSincronoSuperEnalotto.txtLivello 3\n"
                    "click frmRitardoSincronoSuperEnalotto.cmdRilevaLivelli\n"),
              "");
    const auto& sincrono = ui::form<stats::frmRitardoSincronoSuperEnalotto>();
    EXPECT_GT(sincrono.ListView[0].Count(), 0);
    EXPECT_EQ(sincrono.ListView[1].Count(), 90);

    EXPECT_EQ(Senza("open frmPrecursoriSuperEnalotto\n" + date("frmPrecursoriSuperEnalotto", false) +
                    "set frmPrecursoriSuperEnalotto.cboNumeroEstrazioni 5\nclick frmPrecursoriSuperEnalotto.cmdCalcola\n"),
              "");
    EXPECT_EQ(ui::form<stats::frmPrecursoriSuperEnalotto>().ListView[0].Count(), 90);
    EXPECT_GT(ui::form<stats::frmPrecursoriSuperEnalotto>().ListView[1].Count(), 0);

    EXPECT_EQ(Senza("open frmSestineSuperEnalotto\n" + date("frmSestineSuperEnalotto", false) +
                    "click frmSestineSuperEnalotto.cmdCalcola\n"),
              "");
    EXPECT_GT(ui::form<stats::frmSestineSuperEnalotto>().ListView1.Count(), 100);
}

TEST_F(DemoGiochi, Every10eLottoWindowCalculates) {
    Gioca(common::Gioco10eLotto);
    // This game reads NumeroEstrazioni where the other test reads NumeroEstrazioniSuper. Mixing
    // them would ask for dates with the draw numbers of the wrong archive.
    const std::int32_t ultima = common::ctx().NumeroEstrazioni;
    // Both ends belong to the period, so it spans 301 draws.
    const std::string da = common::DataEstrazione(ultima - 300), a = common::DataEstrazione(ultima);
    EXPECT_EQ(Senza("open frmRitardi10eLotto\nset frmRitardi10eLotto.DTPickerA " + a +
                    "\nclick frmRitardi10eLotto.cmdCalcola\n"),
              "");
    // Expecting the text 0 tells a calculated value from a label left blank.
    EXPECT_EQ(ui::form<stats::frmRitardi10eLotto>().lblValore[89].Caption(), "0");

    EXPECT_EQ(Senza("open frmFrequenze10eLotto\nset frmFrequenze10eLotto.DTPickerDa " + da +
                    "\nset frmFrequenze10eLotto.DTPickerA " + a + "\nclick frmFrequenze10eLotto.cmdCalcola\n"),
              "");
    EXPECT_NE(ui::form<stats::frmFrequenze10eLotto>().lblNumero[89].Caption(), "");

    EXPECT_EQ(Senza("open frmRitMulti10eLotto\nset frmRitMulti10eLotto.DTPickerA " + a +
                    "\nclick frmRitMulti10eLotto.cmdCalcola\n"),
              "");
    EXPECT_EQ(ui::form<stats::frmRitMulti10eLotto>().ListView[4].Count(), 90);

    // The classic kind runs first and only has to raise no message. optOrdine(0) then returns to
    // chosen numbers, ahead of the ticks because a classic kind turns the number frame off. The
    // minimum delay is filled in since a blank one is refused with a message.
    EXPECT_EQ(Senza("open frmFormazioniClassiche10eLotto\nset frmFormazioniClassiche10eLotto.DTPickerDa " + da +
                    "\nset frmFormazioniClassiche10eLotto.DTPickerA " + a +
                    "\nclick frmFormazioniClassiche10eLotto.optOrdine(3)\n"
                    "click frmFormazioniClassiche10eLotto.cmdCalcola\n"
                    "click frmFormazioniClassiche10eLotto.optOrdine(0)\nset frmFormazioniClassiche10eLotto.chkDecina(0) 1\n"
                    "set frmFormazioniClassiche10eLotto.chkDecina(1) 1\nset frmFormazioniClassiche10eLotto.cboSorte Tre\n"
                    "set frmFormazioniClassiche10eLotto.txtRitMin 2\nclick frmFormazioniClassiche10eLotto.cmdCalcola\n"),
              "");
    // Two decades tick 20 numbers, and 10 out of 20 make 184,756 formations. The label counts
    // those examined, whether or not their delay reaches the minimum of 2.
    EXPECT_EQ(ui::form<stats::frmFormazioniClassiche10eLotto>().lblElaborate.Caption(), "184.756");
}

} // namespace
