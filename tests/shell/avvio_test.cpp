// The program's start-up and end, end to end: first and later runs, the missing
// archive, the game switch, the reset to the initial settings and the main window's tools.
#include "Programma.h"

#include "ArchiviProva.h"

#include "app/Program.h"
#include "shell/Windows.h"

#include "common/Context.h"
#include "common/FileAtomico.h"
#include "common/VerificaStop.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Form.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <utility>

using namespace prova;

namespace {

// A window of another subsystem whose button runs a calculation that yields.
class frmCalcolo : public ui::Form {
public:
    // The handler yields three times in one click. A "during-yield" scenario line runs inside one
    // of those DoEvents calls, which is how the tests act on the program in mid-calculation. passi
    // grows after the yield has returned, so the handler touches its own window again and that
    // window must outlive the click.
    frmCalcolo() : ui::Form("frmCalcolo") {
        cmdCalcola.Click = [this] {
            for (int i = 0; i < 3; ++i) {
                ui::DoEvents();
                ++passi;
            }
        };
    }
    ui::CommandButton cmdCalcola{*this, "cmdCalcola"};
    int passi = 0;
};

class Avvio : public Programma {
protected:
    // The registration follows the base SetUp because that one resets the application. Tests that
    // loop over cases call TearDown and SetUp again, and so register the window anew each time.
    void SetUp() override {
        Programma::SetUp();
        ui::app().RegisterForm("frmCalcolo", ui::Instancing::Single, [] { return std::make_unique<frmCalcolo>(); });
    }
};

TEST_F(Avvio, FirstRunWritesTheDefaultsAndShowsTheTips) {
    // With no settings folder there is no FirstTime key, and its absence is what makes the start a
    // first run.
    ASSERT_FALSE(std::filesystem::exists(dir / "IniFile"));
    const std::string tips =
        testsupport::ReadFile(std::filesystem::path(QUINTARA_SOURCE_DIR) / "tools/quintara-demo/TIPOFDAY.TXT");
    testsupport::WriteFile(dir / "Dati/TIPOFDAY.TXT", tips);
    ASSERT_EQ(Avvia(), 0);
    // (The Lotto period is the period panel's as soon as it shows.)
    EXPECT_EQ(Chiave("Settings10", "DataInizioRicerca"), "04/01/1947");
    EXPECT_EQ(Chiave("Settings10", "InizioRicerca"), "3966");
    EXPECT_EQ(Chiave("SettingsSuper", "DataInizioRicerca"), "04/01/1947");
    // One character for each number from 1 to 90, where '1' lets the number through: the character
    // at position n - 1 stands for n.
    EXPECT_EQ(Chiave("RestrizioniSuper", "Numeri"), std::string(90, '1'));
    EXPECT_EQ(Chiave("Options", "Url"), "http://www.quintara.it/");
    EXPECT_EQ(Chiave("Options", "InstallPath"), dir.path().string());
    EXPECT_EQ(Chiave("Options", "Versione"), "110");
    EXPECT_EQ(Chiave("Options", "FirstTime"), "1");
    EXPECT_EQ(Chiave("Options", "Show Tips at Startup"), "1");
    // The order of the lines counts too: the main window, then the tips, then the period panel.
    EXPECT_EQ(Esegui("dump forms"), "frmMain shown \" Quintara 11.2.4\"\n"
                                    "frmTip shown \"Suggerimento del giorno\"\n"
                                    "frmDati shown \"  Impostazione date per il Lotto\"\n");
    // At start-up the panel stands on its own; after a game switch it is owned by the main window,
    // as the game switch test checks.
    EXPECT_EQ(ui::app().FindLoaded("frmDati")->Owner(), nullptr);
    ui::Form* tip = ui::app().FindLoaded("frmTip");
    EXPECT_EQ(tip->Owner(), &Principale());
    // Compares the horizontal centres of the two windows. The tolerance of 1 takes up the half
    // twip lost when an odd difference is halved in integers.
    EXPECT_NEAR(tip->Left() + tip->Width() / 2.0, Principale().Left() + Principale().Width() / 2.0, 1);
    // The first start shows the file's first tip: these draws are not the demo's, so nothing says
    // they are invented. Return is OK.
    EXPECT_EQ(Esegui("dump frmTip.lblTipText caption"), tips.substr(0, tips.find('\n') + 1));
    EXPECT_EQ(Esegui("dump frmTip.lblTipText caption").find("inventate"), std::string::npos);
    EXPECT_TRUE(tip->FindControl("cmdOk")->Default());
    // Three draws a week from Tuesday 03/01/2023 make 30 draws in ten weeks, so the last falls on
    // Saturday 11/03/2023.
    EXPECT_EQ(Esegui("dump frmMain.lblUltimaEstrazione caption\ndump frmMain.cboGioco"),
              "n. 30 del 11/03/2023\nGioco del lotto\n");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{});
}

// The sweep goes by the exact shape of the name: a leading dot, the target's name, ".tmp-" and six
// characters, in the folders Archivi and Giocate. Each lookalike breaks one part of that rule: the
// first has no dot, the second has five characters at the end, and the third lies in Backup. Those
// may be the user's own files and must keep their content.
TEST_F(Avvio, StartUpSweepsTheTemporariesOfWritesCutShortByACrash) {
    const char* rimasti[] = {"Archivi/.Estrazioni.ind.tmp-Ab12Cd", "Giocate/.Giocate.dat.tmp-x9Y8z7"};
    const char* somiglianti[] = {"Archivi/Estrazioni.ind.tmp-Ab12Cd", "Archivi/.Estrazioni.ind.tmp-Ab12C",
                                 "Backup/.Estrazioni.ind.tmp-Ab12Cd"};
    for (const char* f : rimasti) testsupport::WriteFile(dir / f, "mezzo");
    for (const char* f : somiglianti) testsupport::WriteFile(dir / f, "mio");
    ASSERT_EQ(Avvia(), 0);
    for (const char* f : rimasti) EXPECT_FALSE(std::filesystem::exists(dir / f)) << f;
    for (const char* f : somiglianti) EXPECT_EQ(testsupport::ReadFile(dir / f), "mio") << f;
}

// The restart line ends the program and starts it again on the same folder, so what is checked
// after it has gone through the settings file. Place and size are set before the game switch,
// which must not disturb them.
TEST_F(Avvio, LaterRunBringsBackPlaceSizeAndGame) {
    ASSERT_EQ(Avvia(), 0);
    Principale().Move(1500, 900, 12000, 8500);
    Esegui("game SuperEnalotto\nrestart");
    EXPECT_EQ(Principale().Left(), 1500);
    EXPECT_EQ(Principale().Top(), 900);
    EXPECT_EQ(Principale().Width(), 12000);
    EXPECT_EQ(Principale().Height(), 8500);
    // The SuperEnalotto archive was cut to 12 draws dated by day of February 2024, hence number 12
    // on 12/02/2024.
    EXPECT_EQ(Esegui("dump frmMain.cboGioco\ndump frmMain.lblUltimaEstrazione caption"),
              "SuperEnalotto\nn. 12 del 12/02/2024\n");
    EXPECT_EQ(Principale().Caption(), "Quintara 11.2.4");
    // The logos are indexed by game number, and 2 is the SuperEnalotto.
    EXPECT_EQ(Principale().imgGioco.Picture, Principale().imgLogo[2].Picture);
    // The tips window comes with every start until it is switched off.
    EXPECT_NE(ui::app().FindLoaded("frmTip"), nullptr);
    Esegui("set frmTip.chkLoadTipsAtStartup 0\nrestart");
    EXPECT_EQ(ui::app().FindLoaded("frmTip"), nullptr);
}

// The two halves use the same Top of -500 and differ in Left, so it is Left that decides. At sw -
// 999 a strip of 999 twips is all that remains on the screen, and the window comes back centred at
// its default 11300 by 8000. At -300 nearly the whole width is in sight and the place is kept,
// negative coordinates included.
TEST_F(Avvio, SavedPlaceOffTheScreenComesBackToTheMiddle) {
    ASSERT_EQ(Avvia(), 0);
    const int sw = platform.ScreenWidth(), sh = platform.ScreenHeight();
    Principale().Move(sw - 999, -500);
    Esegui("restart");
    EXPECT_EQ(Principale().Left(), (sw - 11300) / 2);
    EXPECT_EQ(Principale().Top(), (sh - 8000) / 2);
    Principale().Move(-300, -500);
    Esegui("restart");
    EXPECT_EQ(Principale().Left(), -300);
    EXPECT_EQ(Principale().Top(), -500);
}

// Version 100 is below the current 110, so the start brings Versione, Url and NonAvvisare to their
// defaults. FirstTime=1 keeps it from being a first run, which is why the search period is not
// written.
TEST_F(Avvio, OlderVersionAndHandEditedSettings) {
    testsupport::WriteFile(dir / "IniFile/Quintara11.ini", "[Options]\r\nFirstTime=1\r\nVersione=100\r\nUrl=x\r\n"
                                                          "NonAvvisare=1\r\nGioco=7\r\nShow Tips at Startup=abc\r\n");
    ASSERT_EQ(Avvia(), 0);
    EXPECT_EQ(Chiave("Options", "Versione"), "110");
    EXPECT_EQ(Chiave("Options", "Url"), "http://www.quintara.it/");
    EXPECT_EQ(Chiave("Options", "NonAvvisare"), "0");
    EXPECT_EQ(Chiave("Settings10", "InizioRicerca"), "<none>"); // not a first run
    EXPECT_EQ(Esegui("dump frmMain.cboGioco"), "Gioco del lotto\n"); // a game outside 0..2 counts as Lotto
    EXPECT_EQ(ui::app().FindLoaded("frmTip"), nullptr);            // a word reads as 0
    testsupport::WriteFile(dir / "IniFile/Quintara11.ini",
                           "[Options]\r\nFirstTime=1\r\nVersione=110.0\r\nUrl=http://altro.it/\r\nNonAvvisare=1\r\n");
    Esegui("restart");
    // The version is compared as a number: 110.0 equals 110, so nothing is brought up to date, the
    // text stays as typed and NonAvvisare keeps its 1.
    EXPECT_EQ(Chiave("Options", "Versione"), "110.0");
    EXPECT_EQ(Chiave("Options", "NonAvvisare"), "1");
}

// A value out of all measure in any key the start reads (a number beyond any, as a hand edit or a
// damaged file leaves it) takes the key's default: the program starts, at every start.
TEST_F(Avvio, ValuesOutOfAllMeasureTakeTheKeysDefaults) {
    ASSERT_EQ(Avvia(), 0);
    const int sw = platform.ScreenWidth(), sh = platform.ScreenHeight();
    // The first three go past the largest double, about 1.8e308, the second by sheer number of
    // digits. The last is a hexadecimal number of 33 bits, one more than a 32-bit integer holds.
    for (const std::string& valore : {std::string("1e309"), std::string(309, '9'), std::string("-1e309"),
                                     std::string("&H1FFFFFFFF")}) {
        // Cut to 12 characters so that the value of 309 nines doesn't flood a failure report.
        SCOPED_TRACE(valore.substr(0, 12));
        std::string ini = "[Options]\r\nFirstTime=1\r\n";
        for (const char* k : {"Gioco", "Versione", "Show Tips at Startup", "Compatibile"}) ini += std::string(k) + "=" + valore + "\r\n";
        ini += "[Forms]\r\n";
        for (const char* k : {"MainLeft", "MainTop", "MainWidth", "MainHeight", "frmDatiLeft", "frmDatiTop"})
            ini += std::string(k) + "=" + valore + "\r\n";
        ini += "[Settings]\r\nUltimaEstrazione=N\r\nInizioRicerca=" + valore + "\r\nFineRicerca=" + valore + "\r\n";
        testsupport::WriteFile(dir / "IniFile/Quintara11.ini", ini);
        // The restart prints nothing when it succeeds, so the whole output is the answer to
        // status.
        EXPECT_EQ(Esegui("restart\nstatus"), "running\n");
        EXPECT_EQ(Principale().Width(), 11300);
        EXPECT_EQ(Principale().Height(), 8000);
        EXPECT_EQ(Principale().Left(), (sw - 11300) / 2);
        EXPECT_EQ(Principale().Top(), (sh - 8000) / 2);
        EXPECT_EQ(Esegui("dump frmMain.cboGioco"), "Gioco del lotto\n");
        // A key that is present but can't be used falls back to off, whereas a first run writes 1
        // for it. That is why the tips are missing here and back at the end of the loop, where
        // FirstTime itself is out of measure.
        EXPECT_EQ(ui::app().FindLoaded("frmTip"), nullptr) << "the tips' default is off";
        EXPECT_FALSE(common::ctx().ModalitaCompatibile);
        EXPECT_EQ(Chiave("Options", "Versione"), "110");
        EXPECT_NE(ui::app().FindLoaded("frmDati"), nullptr);

        // FirstTime itself out of measure: a first run, which writes the defaults again.
        testsupport::WriteFile(dir / "IniFile/Quintara11.ini", "[Options]\r\nFirstTime=" + valore + "\r\n");
        EXPECT_EQ(Esegui("restart\nstatus"), "running\n");
        EXPECT_EQ(Chiave("Options", "FirstTime"), "1");
        EXPECT_EQ(Chiave("Settings10", "DataInizioRicerca"), "04/01/1947");
        EXPECT_NE(ui::app().FindLoaded("frmTip"), nullptr);
    }
}

// Each step of the start shows a message box when the switch is on, so the messages count the
// steps. The switch is matched whole and by case: "-DEBUG" differs in case, and "-debug x" is a
// single argument with more text after the switch.
TEST_F(Avvio, DebugTracesSixteenStepsOnlyForTheExactSwitch) {
    ASSERT_EQ(Avvia({"-debug"}), 0);
    auto passi = Messaggi();
    // Stops the test here if the count is wrong, since front and back on an empty list would be
    // undefined.
    ASSERT_EQ(passi.size(), 16u);
    EXPECT_EQ(passi.front(), " 1° passo");
    EXPECT_EQ(passi.back(), " 16° passo");
    for (const char* riga : {"-DEBUG", "-debug x"}) {
        // A second start inside one test needs the state that SetUp leaves: the program shut down,
        // the application reset, the platform set again and the context fresh. The folder is not
        // rewritten. The platform object keeps its events, and messaggiLetti_ keeps the 16 traces
        // from being returned again.
        quintara::Shutdown();
        ui::app().Reset();
        ui::app().SetPlatform(&platform);
        common::ResetContext();
        ASSERT_EQ(Avvia({riga}), 0);
        EXPECT_EQ(Messaggi(), std::vector<std::string>{}) << riga;
    }
}

TEST_F(Avvio, MissingArchivesAreNamedAndTheResetIsOffered) {
    std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
    // An empty year index beside the draws is rebuilt from them, not missing.
    testsupport::WriteFile(dir / "Archivi/anni.ind", "");
    // Answers are used up in the order they are queued: this one closes the message about the
    // missing archive, the next refuses the reset offered after it.
    platform.AnswerMsgBox(ui::vbOK);
    platform.AnswerMsgBox(ui::vbNo); // no reset
    EXPECT_EQ(Avvia(), 1);
    EXPECT_EQ(Messaggi(), (std::vector<std::string>{"Archivio SuperEnalotto.ind mancante/i !",
                                                    "Questa funzione resetta gli archivi e le impostazioni al\r\n"
                                                    "default iniziale. CONFERMI L'OPERAZIONE?"}));
    // The number after "ended" is the exit code, the same 1 that Avvia returned.
    EXPECT_EQ(Esegui("status"), "ended 1\n");
    // The next start is a first run again; nothing of the shutdown ran.
    EXPECT_EQ(Chiave("Options", "FirstTime"), "<none>");
    EXPECT_EQ(Chiave("Options", "Gioco"), "<none>");
    // One record of 12 bytes for 2023, the single year that the 30 draws cover. The index is
    // rebuilt even though this start ends for want of the other archive.
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/anni.ind"), "20231      \r");
}

// With the folder gone the message names the three files together, and accepting the reset has to
// create the folder again. The start still returns 1 after a successful restore; the restored
// archives are used from the next start on.
TEST_F(Avvio, MissingArchiveFolderEndsTheStartWithTheMessage) {
    std::filesystem::remove_all(dir / "Archivi");
    platform.AnswerMsgBox(ui::vbOK);
    platform.AnswerMsgBox(ui::vbYes); // the reset restores the archives from the backups
    EXPECT_EQ(Avvia(), 1);
    auto messaggi = Messaggi();
    // The reset may show messages between the first and the last, so a minimum is asked for and
    // the two ends are checked.
    ASSERT_GE(messaggi.size(), 3u);
    EXPECT_EQ(messaggi[0], "Archivio Estrazioni.ind Anni.inf SuperEnalotto.ind mancante/i !");
    EXPECT_EQ(messaggi.back().substr(0, 37), "Impostazioni iniziali ripristinate!\r\n");
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/Estrazioni.ind"), testsupport::ReadFile(dir / "Backup/Estrazioni.ind"));
    Esegui("restart");
    // The backups hold 40 draws: 39 fill thirteen weeks from 03/01/2023, and the fortieth falls on
    // Tuesday 04/04/2023. Seeing number 40 instead of 30 proves that the backup was read.
    EXPECT_EQ(Esegui("status\ndump frmMain.lblUltimaEstrazione caption"), "running\nn. 40 del 04/04/2023\n");
}

TEST_F(Avvio, GameSwitchClosesEveryWindowAndSavesTheGame) {
    ASSERT_EQ(Avvia(), 0);
    // Written to the section of the 10eLotto while the Lotto is still the current game, so the
    // values can come into force just through the switch. The second write goes to the same
    // section and must leave the Numero key of the first in place.
    common::ScriviImpostazioni("Restrizioni10", {{"Numero", "Y"}});
    // 89 ones and a final 0 allow the numbers 1 to 89 and bar 90, the two sides of the limit
    // checked below.
    common::ScriviImpostazioni("Restrizioni10", {{"Numeri", std::string(89, '1') + "0"}});
    Esegui("open frmCalcolo\ngame 10eLotto");
    // Every window closed; the period panel back with the new game's period.
    EXPECT_EQ(Esegui("dump forms"), "frmMain shown \" Quintara 11.2.4\"\n"
                                    "frmDati shown \"  Impostazione date per il 10eLotto\"\n");
    EXPECT_EQ(ui::app().FindLoaded("frmDati")->Owner(), &Principale());
    EXPECT_EQ(Chiave("Options", "Gioco"), "1");
    EXPECT_EQ(common::ctx().GiocoCorrente, 1);
    // The new game's restrictions are the ones in force.
    EXPECT_EQ(common::ctx().Restrizioni.Numero, "Y");
    EXPECT_FALSE(common::FiltroCorrente().NumeroConsentito(90));
    EXPECT_TRUE(common::FiltroCorrente().NumeroConsentito(89));
    EXPECT_TRUE(Principale().lblRestrizioni[0].Visible());
    // The 10eLotto shows the same last draw as the Lotto.
    EXPECT_EQ(Esegui("dump frmMain.lblUltimaEstrazione caption"), "n. 30 del 11/03/2023\n");
    // Picking the current game again still closes every window.
    Esegui("open frmCalcolo\ngame 10eLotto");
    EXPECT_EQ(ui::app().FindLoaded("frmCalcolo"), nullptr);
}

// Closing a window from inside its own DoEvents would destroy the object whose handler is still on
// the stack. The test checks that the request is put off until the click has returned, first for a
// game switch and then for the end of the program.
TEST_F(Avvio, CommandsThatCloseWindowsWaitForAYieldingCalculation) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("open frmCalcolo\nclose frmTip");
    auto& calcolo = dynamic_cast<frmCalcolo&>(*ui::app().FindLoaded("frmCalcolo"));
    // Mid-calculation the user switches the game: the calculation is asked to stop, the
    // window closes once it has returned, and the switch follows.
    Esegui("during-yield game SuperEnalotto\nclick frmCalcolo.cmdCalcola");
    EXPECT_EQ(ui::app().FindLoaded("frmCalcolo"), nullptr);
    EXPECT_EQ(common::ctx().GiocoCorrente, 2);
    EXPECT_EQ(Esegui("dump forms"), "frmMain shown \" Quintara 11.2.4\"\n"
                                    "frmDati shown \"  Impostazione date per il SuperEnalotto\"\n");
    (void)calcolo;
    // The close box of the main window while a calculation yields: the program ends
    // after the calculation.
    Esegui("open frmCalcolo\nduring-yield close frmMain\nclick frmCalcolo.cmdCalcola");
    EXPECT_EQ(Esegui("status"), "closed\n");
    // The shutdown that follows the put-off close still saves, and the game it saves is the one
    // chosen in mid-calculation.
    EXPECT_EQ(Chiave("Options", "Gioco"), "2");
    // The program has ended: a line that touches a window fails and brings nothing back.
    for (const char* riga : {"dump frmMain.lblUltimaEstrazione", "open frmDati", "menu frmMain.mnuStatRitardi"})
        EXPECT_NE(Esegui(riga).find("error: line 1: the main window is closed"), std::string::npos) << riga;
    // Asked through FindLoaded because Principale throws when the window is not there.
    EXPECT_EQ(ui::app().FindLoaded(shell::frmMain::FormName), nullptr);
    EXPECT_EQ(Esegui("status"), "closed\n");
    Esegui("restart");
    EXPECT_EQ(Esegui("status"), "running\n");
}

// The guard marks a calculation as running for as long as it lives, here to the end of the test.
// The close box is refused meanwhile and the script reports the line as ignored, but an Unload
// asked for by code goes through; what sets them apart is the reason passed to Unload.
TEST_F(Avvio, CloseBoxIsRefusedWhileACalculationRuns) {
    ASSERT_EQ(Avvia(), 0);
    const common::GuardiaElaborazione ricerca; // a search under way
    EXPECT_EQ(Esegui("close frmMain"), "ignored: close frmMain\n");
    EXPECT_TRUE(Principale().Unload(ui::vbFormCode)); // the program's own exit is not refused
    EXPECT_EQ(Esegui("status"), "closed\n");
}

TEST_F(Avvio, AJobThatTakesTheCloseAsItsStopLetsTheMainWindowGo) {
    ASSERT_EQ(Avvia(), 0);
    const common::GuardiaElaborazione ricerca; // a search under way
    {
        // In force just inside these braces, around the close itself. It tells the main window
        // that the running job takes the close as its request to stop, so the same guard that
        // causes a refusal in the test above doesn't cause one here.
        const common::ChiusuraPrincipaleFerma chiusura;
        EXPECT_EQ(Esegui("close frmMain").find("ignored"), std::string::npos);
    }
    EXPECT_EQ(Esegui("status"), "closed\n");
}

// The first restart saves 2000. The later move to 4000 is followed by minimising, so the shutdown
// must leave the stored place alone, yet still save the game. The last part does the same from the
// reduced strip, which has a place of its own that must not replace the normal one.
TEST_F(Avvio, ShutdownMinimisedOrReducedKeepsTheSavedPlace) {
    ASSERT_EQ(Avvia(), 0);
    Principale().Move(2000, 1000);
    Esegui("restart");
    Principale().Move(4000, 2000);
    // State 1 is minimised.
    Principale().SetWindowState(1);
    Esegui("game 10eLotto\nrestart");
    EXPECT_EQ(Principale().Left(), 2000);
    EXPECT_EQ(Esegui("dump frmMain.cboGioco"), "10eLotto\n");
    Esegui("click frmMain.sbStatusBar\nrestart");
    EXPECT_EQ(Principale().Left(), 2000);
}

// The date and time panels follow the clock with the window left as it is, across midnight.
TEST_F(Avvio, StatusBarKeepsTheDateAndTimeCurrent) {
    ASSERT_EQ(Avvia(), 0);
    const auto pannelli = [&] {
        const std::string dump = Esegui("dump frmMain.sbStatusBar");
        // Steps past three line ends to reach the fourth panel. For "Riduci" followed by two empty
        // panels they stand at 6, 7 and 8, so the rest starts at 9.
        const auto quarta = dump.find('\n', dump.find('\n', dump.find('\n') + 1) + 1) + 1;
        return dump.substr(quarta);
    };
    EXPECT_EQ(pannelli(), "12/12/2026\n12:00\n");
    struct Caso {
        const char* righe;
        const char* mostra;
    };
    // The steps add up, so their order matters. From 12:00, 59 seconds change nothing and one more
    // gives 12:01; three minutes give 12:04; 42900000 ms are 11 hours and 55 minutes, which gives
    // 23:59; a further minute crosses midnight and moves the date as well. The last step is a
    // whole day in one jump.
    for (const Caso c : {Caso{"advance 59000", "12/12/2026\n12:00\n"}, Caso{"advance 1000", "12/12/2026\n12:01\n"},
                         Caso{"advance 180000", "12/12/2026\n12:04\n"},
                         Caso{"advance 42900000", "12/12/2026\n23:59\n"}, Caso{"advance 60000", "13/12/2026\n00:00\n"},
                         Caso{"advance 86400000", "14/12/2026\n00:00\n"}}) {
        SCOPED_TRACE(c.righe);
        Esegui(c.righe);
        EXPECT_EQ(pannelli(), c.mostra);
    }
}

// A click on the status bar turns the main window into a strip that stays on top, and a second
// click turns it back. The first panel names what the next click will do: "Espandi" while reduced,
// "Riduci" at full size.
TEST_F(Avvio, ReducedModeAndBack) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("click frmMain.sbStatusBar");
    EXPECT_EQ(Esegui("dump frmMain.sbStatusBar"), "Espandi\nNessuna restrizione\n\n12/12/2026\n12:00\n");
    EXPECT_EQ(Principale().Height(), 1200);
    EXPECT_TRUE(Principale().TopMost());
    // The period panel at the right end of the strip, only its two dates in sight.
    ui::Form* dati = ui::app().FindLoaded("frmDati");
    // The negative Top pushes the panel's caption off the screen.
    EXPECT_EQ(dati->Top(), -280);
    EXPECT_EQ(dati->Width(), 3800);
    // The panel starts where the main window, 11300 wide, ends.
    EXPECT_EQ(dati->Left(), Principale().Left() + 11300);
    EXPECT_EQ(dati->FindControl("dtpDataInizio")->Left(), 450);
    // The slider is moved 5000 twips down from its usual 120, beyond the panel's lower edge,
    // rather than hidden. Going back has to undo exactly that shift.
    EXPECT_EQ(dati->FindControl("SliderDal")->Top(), 5120);
    // Moves and stretches the strip first, to show that expanding sets its own place and size
    // instead of keeping these.
    Principale().Move(0, 0, 15000, 3000);
    Esegui("click frmMain.sbStatusBar");
    EXPECT_EQ(Esegui("dump frmMain.sbStatusBar"), "Riduci\n\n\n12/12/2026\n12:00\n");
    EXPECT_FALSE(Principale().TopMost());
    EXPECT_EQ(Principale().Top(), 3500);
    EXPECT_EQ(Principale().Width(), 11300);
    EXPECT_EQ(Principale().Height(), 8000);
    // Looked up again so the checks hold whether the panel was moved or loaded anew.
    dati = ui::app().FindLoaded("frmDati");
    EXPECT_EQ(dati->Top(), -20);
    EXPECT_EQ(dati->Left(), platform.ScreenWidth() - dati->Width());
    EXPECT_EQ(dati->FindControl("SliderDal")->Top(), 120);
    // Never narrower than 9300 twips.
    Principale().UserResize(5000, 8000);
    EXPECT_EQ(Principale().Width(), 9300);
}

// Runs the reset from the menu twice, first refused and then accepted with one backup copy
// missing. A missing copy is passed over by itself: the draws beside it are still restored, the
// live year index stays, and the closing message says the reset was partial. An accepted reset
// ends the program with code 0.
TEST_F(Avvio, ResetRestoresTheArchivesDeletesTheSettingsAndEnds) {
    ASSERT_EQ(Avvia(), 0);
    EXPECT_EQ(Esegui("answer msgbox no\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\nstatus"), "running\n");
    std::filesystem::remove(dir / "Backup/anni.ind");
    const std::string anniPrima = testsupport::ReadFile(dir / "Archivi/anni.ind");
    // Takes the question of the refused reset out of the way, so the three messages counted below
    // are the second question, the missing copy and the result.
    Messaggi();
    EXPECT_EQ(Esegui("open frmCalcolo\nanswer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\nstatus"),
              "ended 0\n");
    auto messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 3u);
    EXPECT_EQ(messaggi[1], "Archivio di backup " + (dir / "Backup/anni.ind").string() +
                               " inesistente!\r\nImpossibile ripristinarlo.");
    EXPECT_EQ(messaggi[2].substr(0, 48), "Impostazioni iniziali ripristinate parzialmente!");
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/Estrazioni.ind"), testsupport::ReadFile(dir / "Backup/Estrazioni.ind"));
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind"),
              testsupport::ReadFile(dir / "Backup/SuperEnalotto.ind"));
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/anni.ind"), anniPrima);
    // Settings deleted, and nothing writes them again before the program is gone.
    quintara::Shutdown();
    EXPECT_FALSE(std::filesystem::exists(dir / "IniFile/Quintara11.ini"));
    EXPECT_EQ(ui::app().FindLoaded("frmCalcolo"), nullptr);
}

// A damaged backup copy is read as the start reads an archive and refused with its reason: that
// game's archive stays as it was, the other game's is restored, and the reset says it is partial.
TEST_F(Avvio, ResetRefusesADamagedBackupAndRestoresTheOtherGame) {
    // A backup over two years, whose year index names both.
    const auto lotto = ArchivioCasuale(40, "13/12/2022", 7);
    const std::string intera = Bytes(lotto), anni = Bytes(IndiceAnni(lotto));
    std::string dataCambiata = intera;
    // Record 4 starts at byte 3 × 66 = 198. The date begins 3 bytes in as day, month and year,
    // which puts the month at offset 5 and this change at byte 203.
    dataCambiata.replace(3 * sizeof(common::RecordEstrazione) + 5, 2, "13"); // record 4, month 13
    std::string superNumero = testsupport::ReadFile(dir / "Backup/SuperEnalotto.ind");
    // Record 5 starts at byte 4 × 20 = 80. One byte and eight of date come before the numbers, so
    // the first number is byte 89; it is stored as a plain value, and 91 is one past the highest
    // allowed.
    superNumero[4 * sizeof(common::RecordSuperEnalotto) + 9] = 91; // record 5, its first number
    const std::string lottoDanneggiato = "L'archivio di backup " + (dir / "Backup/Estrazioni.ind").string() +
                                         " è danneggiato: ";
    const std::string lottoResta = ".\r\nL'archivio " + (dir / "Archivi/Estrazioni.ind").string() +
                                   " e il suo indice degli anni non sono stati ripristinati: restano come erano.";
    // An empty super leaves the sound copy in place, while an empty estrazioni is written as it is
    // and makes a file of no bytes. In the case cut mid-record, 40 × 66 - 10 = 2630 bytes are 39
    // whole records and 56 bytes over, the figures its message must give.
    struct Caso {
        const char* nome;
        std::string estrazioni, super;
        std::string messaggio;
        bool superRipristinato;
    } casi[] = {
        {"cut to whole records, the year index of both years beside", intera.substr(0, 5 * sizeof(common::RecordEstrazione)),
         "", lottoDanneggiato + "l'indice degli anni di backup accanto non corrisponde alle sue 5 estrazioni: la copia è "
                                "stata accorciata o l'indice è danneggiato" + lottoResta, true},
        {"cut mid-record", intera.substr(0, intera.size() - 10), "",
         lottoDanneggiato + "dopo il record 39 restano 56 byte, parte di un record incompleto" + lottoResta, true},
        {"a byte of a date changed", dataCambiata, "",
         lottoDanneggiato + "il record 4 (data " + std::string(lotto[3].Data, 2) + "/13/" + std::string(lotto[3].Data + 4, 4) +
             ") non è valido" + lottoResta, true},
        {"emptied", "", "", lottoDanneggiato + "non contiene nessuna estrazione" + lottoResta, true},
        {"the SuperEnalotto copy with a number past 90", intera, superNumero,
         "L'archivio di backup " + (dir / "Backup/SuperEnalotto.ind").string() + " è danneggiato: il record 5 (data " +
             "05/02/2024) non è valido.\r\nL'archivio " + (dir / "Archivi/SuperEnalotto.ind").string() +
             " non è stato ripristinato: resta com'era.", false},
    };
    bool primo = true;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The first case uses the folder the fixture has just made; each later one takes the
        // program down and has the folder written again. The paths built into the messages above
        // stay valid, because dir is a member and keeps its place.
        if (!std::exchange(primo, false)) {
            TearDown();
            SetUp();
        }
        testsupport::WriteFile(dir / "Backup/Estrazioni.ind", c.estrazioni);
        testsupport::WriteFile(dir / "Backup/anni.ind", anni);
        if (!c.super.empty()) testsupport::WriteFile(dir / "Backup/SuperEnalotto.ind", c.super);
        // Read before the reset, as the proof that a refused game is left byte for byte as it was.
        const std::string estrazioniPrima = testsupport::ReadFile(dir / "Archivi/Estrazioni.ind");
        const std::string anniPrima = testsupport::ReadFile(dir / "Archivi/anni.ind");
        const std::string superPrima = testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind");
        ASSERT_EQ(Avvia(), 0);
        // Discards what the start showed, so the question comes first in the list read after the
        // reset.
        Messaggi();
        EXPECT_EQ(Esegui("answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\nstatus"), "ended 0\n");
        const auto messaggi = Messaggi();
        // The refusal, then the reset's own words for a partial reset.
        EXPECT_EQ(messaggi.size(), 3u);
        // A wrong count is reported without leaving the test, and the guard keeps the indexing
        // within bounds; the archives are compared in either case.
        if (messaggi.size() == 3u) {
            EXPECT_EQ(messaggi[1], c.messaggio);
            EXPECT_EQ(messaggi[2].substr(0, 50), "Impostazioni iniziali ripristinate parzialmente!\r\n");
        }
        // The one case that supplies a SuperEnalotto copy is the one whose Lotto copy is whole, so
        // this tells which game must be restored.
        const bool lottoSano = !c.super.empty();
        // The draws and their year index go together: both come from the backup or both stay,
        // since an index that doesn't match its draws counts as damage.
        EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/Estrazioni.ind"), lottoSano ? intera : estrazioniPrima);
        EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/anni.ind"), lottoSano ? anni : anniPrima);
        EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind"),
                  c.superRipristinato ? testsupport::ReadFile(dir / "Backup/SuperEnalotto.ind") : superPrima);
    }
}

// The SuperEnalotto backup copy reads as a failing disk reads.
bool CopiaSuperGuasta(const std::filesystem::path& file) {
    // The folder is compared as well as the name because the live archive has the same file name
    // and must stay readable.
    return file.filename() == "SuperEnalotto.ind" && file.parent_path().filename() == "Backup";
}

// A backup copy that can't be read (a folder or a pipe at its name, one too large, a read error), a copy
// of the year index damaged by itself, or the other game's file in a copy's place, is damage of its game:
// refused naming the file at fault and why, that game's archive (the Lotto's with its year index) stays
// as it was, and the other game's is restored. Only a name with nothing at all there is a missing copy.
TEST_F(Avvio, ResetRefusesACopyThatCannotBeReadOrIsAnotherFileAndRestoresTheOtherGame) {
    namespace fs = std::filesystem;
    const auto lotto = ArchivioCasuale(40, "13/12/2022", 7);
    const std::string intera = Bytes(lotto), anni = Bytes(IndiceAnni(lotto));
    // Later cases change the first byte of the second record and cut the index to one record, so
    // the index has to hold two years.
    ASSERT_EQ(anni.size(), 2 * sizeof(common::RecordAnno));
    const fs::path copiaLotto = dir / "Backup/Estrazioni.ind", copiaAnni = dir / "Backup/anni.ind",
                   copiaSuper = dir / "Backup/SuperEnalotto.ind";
    const std::string superBackup = testsupport::ReadFile(copiaSuper);
    const std::string lottoResta = (dir / "Archivi/Estrazioni.ind").string() +
                                   " e il suo indice degli anni non sono stati ripristinati: restano come erano.";
    const std::string superResta = (dir / "Archivi/SuperEnalotto.ind").string() + " non è stato ripristinato: resta com'era.";
    // Two wordings for two kinds of refusal: this one for a copy whose content could not be got
    // at, the next for a copy that was read and found wrong.
    const auto nonLetto = [](const fs::path& copia, const std::string& motivo, const std::string& resta) {
        return "Impossibile leggere il file " + copia.string() + " (" + motivo + "): l'archivio " + resta;
    };
    const auto danneggiato = [](const fs::path& copia, const std::string& motivo, const std::string& resta) {
        return "L'archivio di backup " + copia.string() + " è danneggiato: " + motivo + ".\r\nL'archivio " + resta;
    };
    // The file has to go first, since a folder can't be created at a name a file holds. The inner
    // folder makes it one that isn't empty.
    const auto cartella = [](const fs::path& p) {
        fs::remove(p);
        fs::create_directories(p / "dentro");
    };
    std::string annoCambiato = anni;
    annoCambiato[sizeof(common::RecordAnno)] = 'X'; // the second year
    const std::string nonCorrisponde = "non corrisponde alle 40 estrazioni della copia dell'archivio accanto";
    // guasta holds the damage as a function because it has to be done after the start, once the
    // sound copies are in place. Its captures are references to locals that outlive the table.
    struct Caso {
        const char* nome;
        std::function<void()> guasta;
        std::string messaggio; // its start alone, where fine is given
        // Used where the middle of the message is left open. The Lotto copy is 40 × 66 = 2640
        // bytes, exactly 132 records of 20, so its length passes for a SuperEnalotto archive and
        // it is refused for the content of a record, whose number isn't fixed here. The opposite
        // swap is caught by length: 15 × 20 = 300 bytes are 4 records of 66 and 36 bytes over.
        std::string fine;
        // Settles both games, because in each case exactly one of them is damaged.
        bool lottoRipristinato;
    } casi[] = {
        {"a folder at the Lotto copy's name", [&] { cartella(copiaLotto); },
         nonLetto(copiaLotto, "al suo posto c'è una cartella", lottoResta), "", false},
        {"a pipe at the Lotto copy's name",
         [&] {
             fs::remove(copiaLotto);
             // Opening a pipe to read waits until someone opens it to write, so a reset that
             // didn't look at the kind of file first would hang here. A failed ASSERT leaves just
             // this lambda, not the test.
             ASSERT_EQ(::mkfifo(copiaLotto.c_str(), 0600), 0);
         },
         nonLetto(copiaLotto, "non è un file ordinario", lottoResta), "", false},
        {"a Lotto copy larger than a file read whole", [&] { fs::resize_file(copiaLotto, common::MassimoFileIntero + 1); },
         nonLetto(copiaLotto, "è più grande di 64 MB", lottoResta), "", false},
        {"a folder at the year index copy's name", [&] { cartella(copiaAnni); },
         nonLetto(copiaAnni, "al suo posto c'è una cartella", lottoResta), "", false},
        {"the year index copy with a year changed", [&] { testsupport::WriteFile(copiaAnni, annoCambiato); },
         danneggiato(copiaAnni, nonCorrisponde, lottoResta), "", false},
        {"the year index copy cut to its first year",
         [&] { testsupport::WriteFile(copiaAnni, anni.substr(0, sizeof(common::RecordAnno))); },
         danneggiato(copiaAnni, nonCorrisponde, lottoResta), "", false},
        {"the year index copy cut mid-record", [&] { testsupport::WriteFile(copiaAnni, anni.substr(0, anni.size() - 5)); },
         danneggiato(copiaAnni, "dopo il record 1 restano 7 byte, parte di un record incompleto", lottoResta), "",
         false},
        {"the SuperEnalotto copy in the Lotto copy's place", [&] { testsupport::WriteFile(copiaLotto, superBackup); },
         danneggiato(copiaLotto, "dopo il record 4 restano 36 byte, parte di un record incompleto", lottoResta), "",
         false},
        {"the Lotto copy in the SuperEnalotto copy's place", [&] { testsupport::WriteFile(copiaSuper, intera); },
         "L'archivio di backup " + copiaSuper.string() + " è danneggiato: il record ", ".\r\nL'archivio " + superResta,
         true},
        {"a read error of the SuperEnalotto copy", [] { common::ImpostaGuastoLettura(CopiaSuperGuasta); },
         nonLetto(copiaSuper, "errore di lettura o scrittura del disco", superResta), "", true},
    };
    bool primo = true;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (!std::exchange(primo, false)) {
            // A case may leave a folder or a pipe at these names, and SetUp needs to write
            // ordinary files there, so they are removed before it runs.
            for (const fs::path& p : {copiaLotto, copiaAnni, copiaSuper}) fs::remove_all(p);
            TearDown();
            SetUp();
        }
        // Replaces the backups SetUp wrote, which cover 2023 alone, with the pair that spans two
        // years.
        testsupport::WriteFile(copiaLotto, intera);
        testsupport::WriteFile(copiaAnni, anni);
        const std::string estrazioniPrima = testsupport::ReadFile(dir / "Archivi/Estrazioni.ind");
        const std::string anniPrima = testsupport::ReadFile(dir / "Archivi/anni.ind");
        const std::string superPrima = testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind");
        ASSERT_EQ(Avvia(), 0);
        Messaggi();
        c.guasta();
        EXPECT_EQ(Esegui("answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\nstatus"), "ended 0\n");
        // Lifted after every case, whether it was set or not, so that the injected read error
        // can't reach the comparisons below or the next case.
        common::ImpostaGuastoLettura(nullptr);
        const auto messaggi = Messaggi();
        // The question, the refusal, then the reset's own words for a partial reset.
        EXPECT_EQ(messaggi.size(), 3u);
        if (messaggi.size() == 3u) {
            // An exact match where the whole text is known, otherwise its start and its end.
            if (c.fine.empty()) EXPECT_EQ(messaggi[1], c.messaggio);
            else EXPECT_TRUE(messaggi[1].starts_with(c.messaggio) && messaggi[1].ends_with(c.fine)) << messaggi[1];
            EXPECT_EQ(messaggi[2].substr(0, 50), "Impostazioni iniziali ripristinate parzialmente!\r\n");
        }
        EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/Estrazioni.ind"), c.lottoRipristinato ? intera : estrazioniPrima);
        EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/anni.ind"), c.lottoRipristinato ? anni : anniPrima);
        EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind"), c.lottoRipristinato ? superPrima : superBackup);
    }
}

TEST_F(Avvio, ResetThatCannotCopyLeavesTheArchiveAndGoesOn) {
    ASSERT_EQ(Avvia(), 0);
    // An archive that cannot be replaced: a folder stands where the file was.
    std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
    // Writing a file inside it creates the folder at the archive's name. A file can't take the
    // place of a folder, so the copy fails when the archive is to be replaced.
    testsupport::WriteFile(dir / "Archivi/SuperEnalotto.ind/x", "x");
    Esegui("answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni");
    // Read from the platform's events rather than through Messaggi, which returns the prompt
    // alone, while the title is checked here too.
    auto errore = platform.EventsOf("MsgBox").back();
    EXPECT_EQ(errore.args[0], "Errore scrivendo gli archivi: le impostazioni iniziali non sono state ripristinate, "
                              "archivi e impostazioni non sono stati modificati.");
    EXPECT_EQ(errore.args[2], "Reset");
    // A reset that goes through ends the program; one that fails has to leave it usable.
    EXPECT_EQ(Esegui("status"), "running\n");
    EXPECT_EQ(testsupport::ReadFile(dir / "Archivi/SuperEnalotto.ind/x"), "x");
    // The reset is whole or nothing: every archive is as it was, reopened and recounted.
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 30);
    // The settings are deleted as part of the reset, so their survival shows that it stopped
    // before that step.
    EXPECT_TRUE(std::filesystem::exists(dir / "IniFile/Quintara11.ini"));
}

TEST_F(Avvio, CloseAllAndRestoreThePanels) {
    ASSERT_EQ(Avvia(), 0);
    // Closing everything also closes the panel and the tips; the panel then comes back in its
    // default place, against the right edge at 9405 wide.
    Esegui("open frmCalcolo\nmenu frmMain.mnuStrumentiChiudiTutto");
    EXPECT_EQ(Esegui("dump forms"), "frmMain shown \" Quintara 11.2.4\"\n"
                                    "frmDati shown \"  Impostazione date per il Lotto\"\n");
    ui::Form& dati = *ui::app().FindLoaded("frmDati");
    EXPECT_EQ(dati.Left(), platform.ScreenWidth() - 9405);
    EXPECT_EQ(dati.Top(), 0);
    // Takes the main window out of the middle so that the menu entry has something to put right.
    Principale().Move(0, 0);
    EXPECT_EQ(Esegui("menu frmMain.mnuStrumentiPannello\ndump messages"),
              "MsgBox \"Ripristino pannelli eseguito!\r\n\r\n\" \"64\" \"Reset\" -> 1\n");
    EXPECT_EQ(Principale().Left(), (platform.ScreenWidth() - Principale().Width()) / 2);
    EXPECT_EQ(dati.Width(), 9405);
    EXPECT_EQ(dati.Height(), 1620);
    EXPECT_EQ(dati.Left(), platform.ScreenWidth() - 9405);
}

TEST_F(Avvio, UnexpectedFailureDuringTheStartIsReportedAndEndsIt) {
    // A window the start-up shows cannot even be made.
    ui::app().RegisterForm("frmDati", ui::Instancing::Single,
                           []() -> std::unique_ptr<ui::Form> { throw std::runtime_error("memoria"); });
    // Comes after the frmDati registration above, since the test counts on that throwing factory
    // being the one used.
    shell::RegisterShellWindows();
    auto& principale = ui::app().Adopt(std::make_unique<shell::frmMain>());
    // Loading the main window by hand takes the place of Avvia, so the outcome is read from the
    // context instead of a return value. The exception must not come out of Load: it ends as a
    // message naming the procedure it passed through, with the program marked as ended and exit
    // code 1.
    principale.Load();
    EXPECT_TRUE(common::ctx().ProgrammaTerminato);
    EXPECT_EQ(common::ctx().CodiceUscita, 1);
    auto errore = platform.EventsOf("MsgBox").back();
    EXPECT_EQ(errore.args[2], "Errore inatteso");
    EXPECT_NE(errore.args[0].find("frmMain.Form_Load"), std::string::npos);
}

// A record damaged on disk is named at start-up, and the start goes on so the
// maintenance windows stay within reach.
struct RecordDanneggiato {
    const char* file;
    // The byte changed first is (record - 1) × lunghezza + campo: for record 4 of the Lotto and
    // field 3 that is 3 × 66 + 3 = 201.
    std::size_t lunghezza, record, campo; // record size, 1-based record, field offset
    std::string byte;
    std::string messaggio; // its start
};

// These strings have to stand above the table: objects at namespace level in one file are
// initialised in order, and the table's messages are built from them.
const std::string lottoDanneggiato = "L'archivio delle estrazioni del Lotto è danneggiato: il record ";
const std::string superDanneggiato = "L'archivio delle estrazioni del SuperEnalotto è danneggiato: il record ";
const std::string fineDanneggiato = ") non è valido. Ripristinare l'archivio dal Backup o aggiornarlo di nuovo.";

// Each row breaks one rule of a record: a date that isn't digits, a day that doesn't exist (2023
// is no leap year), a weekday at odds with the rest, or a number out of range. '[' is the
// character with code 91, one past 90. In a Lotto record the numbers start at byte 11 and the last
// is at 65. Zero bytes in a date come out as question marks, escaped here so the compiler can't
// take two of them and a slash for a trigraph.
const RecordDanneggiato recordDanneggiati[] = {
    {"Archivi/Estrazioni.ind", 66, 30, 3, "abcdefgh", lottoDanneggiato + "30 (data ab/cd/efgh" + fineDanneggiato},
    {"Archivi/Estrazioni.ind", 66, 4, 3, "29022023", lottoDanneggiato + "4 (data 29/02/2023" + fineDanneggiato},
    {"Archivi/Estrazioni.ind", 66, 7, 0, "8", lottoDanneggiato + "7 (data "},     // weekday chosen
    {"Archivi/Estrazioni.ind", 66, 9, 1, "0", lottoDanneggiato + "9 (data "},     // weekday of the date
    {"Archivi/Estrazioni.ind", 66, 2, 11 + 54, "[", lottoDanneggiato + "2 (data "}, // 91, last on NZ
    {"Archivi/SuperEnalotto.ind", 20, 12, 1, std::string(8, '\0'),
     superDanneggiato + "12 (data ?\?/?\?/?\??\?" + fineDanneggiato},
    {"Archivi/SuperEnalotto.ind", 20, 3, 15, "[", superDanneggiato + "3 (data 03/02/2024" + fineDanneggiato}, // jolly
    {"Archivi/SuperEnalotto.ind", 20, 5, 17, "a", superDanneggiato + "5 (data 05/02/2024" + fineDanneggiato},
};

// Built on Programma itself, as these cases don't need the calculation window.
class ArchivioDanneggiato : public Programma, public ::testing::WithParamInterface<RecordDanneggiato> {};

TEST_P(ArchivioDanneggiato, IsNamedAndTheStartGoesOn) {
    const RecordDanneggiato& c = GetParam();
    std::string bytes = testsupport::ReadFile(dir / c.file);
    // Guards the replacement below: a record beyond the end of the file would make replace throw
    // or lengthen the archive instead of damaging it.
    ASSERT_LE(c.record * c.lunghezza, bytes.size());
    bytes.replace((c.record - 1) * c.lunghezza + c.campo, c.byte.size(), c.byte);
    testsupport::WriteFile(dir / c.file, bytes);
    EXPECT_EQ(Avvia(), 0);
    auto messaggi = Messaggi();
    // One message for one damaged record: the damage is reported once, and the other archive gives
    // no message.
    ASSERT_EQ(messaggi.size(), 1u);
    // Compares just the start, because some rows stop at "(data " where the date depends on the
    // generated draws.
    EXPECT_EQ(messaggi[0].substr(0, c.messaggio.size()), c.messaggio);
    EXPECT_EQ(Esegui("status"), "running\n");
}

INSTANTIATE_TEST_SUITE_P(Avvio, ArchivioDanneggiato, ::testing::ValuesIn(recordDanneggiati));

// The counterpart of the damaged cases: the archives as SetUp writes them raise no message, so
// each message above comes from the changed bytes.
TEST_F(Avvio, SoundArchivesStartWithoutMessages) {
    EXPECT_EQ(Avvia(), 0);
    EXPECT_EQ(Messaggi(), std::vector<std::string>{});
    EXPECT_EQ(Esegui("status"), "running\n");
}

} // namespace
