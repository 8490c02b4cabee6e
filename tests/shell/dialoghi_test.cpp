// The options, colours, tips, address and about dialogs, the web helpers and the notices.
#include "Programma.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "shell/Web.h"
#include "shell/frmTip.h"
#include "ui/App.h"
#include "ui/Constants.h"

#include <filesystem>
#include <set>

using namespace prova;

namespace {

// Every test drives the running program with script text through Esegui, then checks the dumped
// output, the keys of the ini, the messages and the calls the test platform recorded. Each one
// begins with the program started, the tips window closed and the messages read off.
class Dialoghi : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip");
        // Reading the messages also clears them, so a later comparison with an exact list sees
        // just what the test itself caused.
        Messaggi();
    }
    // Writes the key directly, without the dialog, so a test can plant values that its OK button
    // would not store, such as "YY" or "abc".
    void Opzione(const std::string& chiave, const std::string& valore) {
        common::ScriviImpostazioni("Options", {{chiave, valore}});
    }
    // Gives the seven day boxes as one string, taking the first character of each dump ("0" or
    // "1"). Box 1 is Sunday and comes first, so "0010111" means boxes 3, 5, 6 and 7 are ticked.
    std::string Giorni() {
        std::string out;
        for (int i = 1; i <= 7; ++i) out += Esegui("dump frmEsclusioni.chkDay(" + std::to_string(i) + ")")[0];
        return out;
    }
};

TEST_F(Dialoghi, OptionsReadAndWriteTheirKeys) {
    Esegui("menu frmMain.mnuStrumentiOpzioni");
    EXPECT_EQ(Giorni(), "0010111"); // no key: Tuesday, Thursday, Friday, Saturday
    EXPECT_EQ(Esegui("dump frmEsclusioni.chkLoadTipsAtStartup\ndump frmEsclusioni.chkLog\ndump frmEsclusioni.chkCompatibile"),
              "1\n1\n0\n");
    EXPECT_EQ(ui::app().FindLoaded("frmEsclusioni")->Owner(), &Principale());
    // The dialog has to close here: the keys planted next are read when it opens again.
    Esegui("click frmEsclusioni.cmdAnnulla");
    // Two letters for seven days: the days left without a letter come out unticked, hence
    // "1100000". The "abc" below is no number and reads as an unticked box.
    Opzione("Giorni estrazione", "YY");
    Opzione("Show Tips at Startup", "abc");
    Esegui("menu frmMain.mnuStrumentiOpzioni");
    EXPECT_EQ(Giorni(), "1100000");
    EXPECT_EQ(Esegui("dump frmEsclusioni.chkLoadTipsAtStartup"), "0\n");
    // No day: the message, the dialog stays and nothing is written.
    const std::string prima = Ini();
    // Boxes 1 and 2 were the only ones ticked, so clearing both leaves no drawing day when OK is
    // pressed.
    Esegui("set frmEsclusioni.chkDay(1) 0\nset frmEsclusioni.chkDay(2) 0\nclick frmEsclusioni.cmdOk");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"E' necessario selezionare almeno un giorno estrazione!"});
    EXPECT_NE(ui::app().FindLoaded("frmEsclusioni"), nullptr);
    EXPECT_EQ(Ini(), prima);
    Esegui("set frmEsclusioni.chkDay(2) 1\nset frmEsclusioni.chkCompatibile 1\nset frmEsclusioni.chkLog 0\n"
           "click frmEsclusioni.cmdOk");
    EXPECT_EQ(ui::app().FindLoaded("frmEsclusioni"), nullptr);
    // One letter per box in the order of the boxes: only box 2 is ticked, so only the second
    // letter is Y.
    EXPECT_EQ(Chiave("Options", "Giorni estrazione"), "NYNNNNN");
    // The box opened unticked because of "abc", and OK replaces that text with a proper "0".
    EXPECT_EQ(Chiave("Options", "Show Tips at Startup"), "0");
    EXPECT_EQ(Chiave("Options", "LogFile"), "0");
    EXPECT_EQ(Chiave("Options", "Compatibile"), "1");
    // The compatible mode takes effect at the next start.
    EXPECT_FALSE(common::ctx().ModalitaCompatibile);
    Esegui("restart");
    EXPECT_TRUE(common::ctx().ModalitaCompatibile);
}

TEST_F(Dialoghi, ColoursOfTheCurrentGameOnly) {
    Esegui("game 10eLotto\nmenu frmMain.mnuColori");
    EXPECT_EQ(Esegui("dump frmColori.cmdColore(0) backcolor\ndump frmColori.cmdColore(2) backcolor"),
              "16763799\n9033978\n");
    // The colour dialog opens on the button's colour; a cancel keeps it.
    Esegui("answer color cancel\nclick frmColori.cmdColore(1)\nanswer color 255\nclick frmColori.cmdColore(0)");
    auto dialoghi = platform.EventsOf("ShowColor");
    ASSERT_EQ(dialoghi.size(), 2u);
    EXPECT_EQ(dialoghi[0].args[0], "15724527");
    EXPECT_EQ(Esegui("dump frmColori.cmdColore(1) backcolor\ndump frmColori.cmdColore(0) backcolor"), "15724527\n255\n");
    Esegui("click frmColori.cmdOk");
    EXPECT_EQ(Chiave("Settings10", "ColoreForm"), "255");
    // This colour was never changed, since its dialog was cancelled, yet OK stores it along with
    // the changed one.
    EXPECT_EQ(Chiave("Settings10", "ColoreEtichette"), "15724527");
    EXPECT_EQ(Chiave("Settings", "ColoreForm"), "<none>");
    EXPECT_EQ(Chiave("SettingsSuper", "ColoreForm"), "<none>");
    // Applied at once to the open windows, the main one included.
    EXPECT_EQ(Principale().BackColor(), 255u);
    EXPECT_EQ(ui::app().FindLoaded("frmDati")->BackColor(), 255u);
    // "Default" then the exit button stores nothing.
    Esegui("menu frmMain.mnuColori\nclick frmColori.cmdDefault\nclick frmColori.cmdEsci");
    EXPECT_EQ(Chiave("Settings10", "ColoreForm"), "255");
}

TEST_F(Dialoghi, ColourDialogSupportDoubleClicks) {
    Esegui("game SuperEnalotto\nmenu frmMain.mnuColori\ndblclick frmColori.Label1\ndblclick frmColori.lblPath(2)\n"
           "dblclick frmColori.lblForm");
    auto messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 3u);
    EXPECT_EQ(messaggi[0], "12 - 12/02/2024");
    EXPECT_EQ(messaggi[1], "Path applicazione = " + dir.path().string());
    // The first 40 characters are exactly the heading with its line break; the text after it is
    // not compared.
    EXPECT_EQ(messaggi[2].substr(0, 40), "PROCEDURA DI REGISTRAZIONE Tidebar.ocx\r\n");
    EXPECT_EQ(platform.CountOf("StartProgram"), 0u);
}

// CR LF, a lone CR and a lone LF each end a tip. In the second case the CR LF straight after
// "tre\n" gives an empty tip, "cinque" counts without a line end, and the sixth reading wraps
// round to "uno". A line end that closes the file adds no tip, so "solo" follows itself.
TEST_F(Dialoghi, TipsFromTheFile) {
    struct Caso {
        std::string file;
        std::vector<std::string> visti; // the tip after load, then after each "Successivo"
    };
    const Caso casi[] = {
        {"solo\r\n", {"solo", "solo"}},
        {"uno\r\ndue\rtre\n\r\ncinque", {"uno", "due", "tre", "", "cinque", "uno"}},
        {"", {"", ""}},
    };
    for (const Caso& caso : casi) {
        testsupport::WriteFile(dir / "Dati/TIPOFDAY.TXT", caso.file);
        // The window of the previous case is still open; closing it makes the next open load the
        // file just written. The reference below must be taken again each time, as it belongs to
        // the new window.
        Esegui("close frmTip\nopen frmTip");
        auto& tip = dynamic_cast<shell::frmTip&>(*ui::app().FindLoaded("frmTip"));
        // Start from the first tip: the load chose one at random.
        ASSERT_TRUE(tip.LoadTips((dir / "Dati/TIPOFDAY.TXT").string()) || caso.file.empty());
        std::vector<std::string> visti{tip.lblTipText.Caption()};
        // The first tip is already in the list, so there is one click fewer than the tips
        // expected.
        for (size_t i = 1; i < caso.visti.size(); ++i) {
            Esegui("click frmTip.cmdNextTip");
            visti.push_back(tip.lblTipText.Caption());
        }
        EXPECT_EQ(visti, caso.visti) << caso.file;
    }
    // Backwards from the first tip comes the last.
    testsupport::WriteFile(dir / "Dati/TIPOFDAY.TXT", "a\r\nb\r\nc\r\n");
    Esegui("close frmTip\nopen frmTip");
    auto& tip = dynamic_cast<shell::frmTip&>(*ui::app().FindLoaded("frmTip"));
    tip.LoadTips((dir / "Dati/TIPOFDAY.TXT").string());
    Esegui("click frmTip.cmdPrevTip");
    EXPECT_EQ(tip.lblTipText.Caption(), "c");
}

TEST_F(Dialoghi, TheShippedTipsShowOneAtATimeAndTheWindowClosesByItsCaptionedButton) {
    // The demo's own file is read from the source tree, so a change to its text or line ends is
    // tested here too.
    const std::string tips =
        testsupport::ReadFile(std::filesystem::path(QUINTARA_SOURCE_DIR) / "tools/quintara-demo/TIPOFDAY.TXT");
    testsupport::WriteFile(dir / "Dati/TIPOFDAY.TXT", tips);
    Esegui("open frmTip");
    auto& tip = dynamic_cast<shell::frmTip&>(*ui::app().FindLoaded("frmTip"));
    std::set<std::string> visti;
    for (int i = 0; i < 30; ++i) {
        const std::string testo = tip.lblTipText.Caption();
        EXPECT_FALSE(testo.empty());
        // The added line feed ties the match to the end of a line, so a tip cut short fails. It
        // relies on the file ending its lines with a bare LF.
        EXPECT_NE(tips.find(testo + "\n"), std::string::npos) << "a whole line of the file: " << testo;
        visti.insert(testo);
        Esegui("click frmTip.cmdNextTip");
    }
    // The set drops repeats, so 30 readings must include at least 10 different tips, whichever one
    // the window opened on.
    EXPECT_GE(visti.size(), 10u) << "one tip a line";
    EXPECT_EQ(tip.cmdOk.Caption(), "OK");
    Esegui("click frmTip.cmdOk");
    EXPECT_EQ(ui::app().FindLoaded("frmTip"), nullptr);
}

// The tips open with the keyboard on OK, the default button: Return closes the window, at
// the window's opening and at a start.
TEST_F(Dialoghi, TheTipsOpenOnOkAndReturnClosesThem) {
    testsupport::WriteFile(dir / "Dati/TIPOFDAY.TXT", "uno\r\ndue\r\ntre\r\n");
    Esegui("open frmTip");
    auto& tip = dynamic_cast<shell::frmTip&>(*ui::app().FindLoaded("frmTip"));
    EXPECT_EQ(tip.ActiveControl(), &tip.cmdOk);
    EXPECT_TRUE(tip.cmdOk.Default());
    Esegui("key frmTip Enter");
    // Once Return has closed the window, the reference to it must not be used; the test asks by
    // name instead.
    EXPECT_EQ(ui::app().FindLoaded("frmTip"), nullptr);
    // At every start, too.
    Opzione("Show Tips at Startup", "1");
    Esegui("restart\nkey frmTip Enter");
    EXPECT_EQ(ui::app().FindLoaded("frmTip"), nullptr);
}

TEST_F(Dialoghi, MissingTipsFileIsExplainedInTheWindow) {
    Esegui("open frmTip");
    // The last line feed comes from dump, while the space before it belongs to the caption.
    EXPECT_EQ(Esegui("dump frmTip.lblTipText caption"),
              "File TIPOFDAY.TXT non trovato.\r\n\r\nCreare un file di testo chiamato TIPOFDAY.TXT utilizzando Blocco "
              "note ed inserire un suggerimento per riga. Salvare il file nella stessa directory dell'applicazione \n");
    // With no tips loaded, asking for the next one leaves the explanation in place.
    Esegui("click frmTip.cmdNextTip");
    EXPECT_EQ(Esegui("dump frmTip.lblTipText caption").substr(0, 30), "File TIPOFDAY.TXT non trovato.");
}

TEST_F(Dialoghi, AddressOfTheSite) {
    struct Caso {
        std::string scritto, salvato; // "" when refused
    };
    const Caso casi[] = {
        {"www.sito.it", "http://www.sito.it"},
        {"HTTPS://WWW.SITO.IT", "HTTPS://WWW.SITO.IT"},
        {"http://ab.it/", "http://ab.it/"},
        {"www.sito.it/x", "http://www.sito.it/x"}, // kept as typed, no "/" added
        {"a.it", ""},          // 11 characters with the prefix
        {"http://a.it", ""},   // 11 characters
        {"http://ab.it", "http://ab.it"},
        {"http://user@host.it/x", ""},
        {"http://site.it/a b", ""},
    };
    for (const Caso& caso : casi) {
        // Every case starts from the same stored address, so a refusal can be seen to have left it
        // alone.
        Opzione("Url", "http://prima.it/");
        Messaggi();
        // The quotes keep an address containing a space together as one value in the script.
        Esegui("menu frmMain.mnuStrumentiUrl\nset frmUrl.txtUrl \"" + caso.scritto + "\"\nclick frmUrl.cmdAggiorna");
        if (caso.salvato.empty()) {
            EXPECT_EQ(Messaggi(), std::vector<std::string>{"Url non valida"}) << caso.scritto;
            EXPECT_EQ(Chiave("Options", "Url"), "http://prima.it/") << caso.scritto;
            // A refusal leaves the dialog open and it has to be closed by hand; a successful
            // update closes it by itself, so the check after both branches holds.
            Esegui("click frmUrl.cmdEsci");
        } else {
            EXPECT_EQ(Messaggi(), std::vector<std::string>{"Aggiornamento URL effettuato"}) << caso.scritto;
            EXPECT_EQ(Chiave("Options", "Url"), caso.salvato) << caso.scritto;
        }
        EXPECT_EQ(ui::app().FindLoaded("frmUrl"), nullptr);
    }
}

TEST_F(Dialoghi, AddressButtonsMarkTheAddressInTheBox) {
    Esegui("menu frmMain.mnuStrumentiUrl");
    // 65280 marks the button whose address is in the box and 12632319 the other one. The update
    // button is disabled until the address in the box changes, as choosing the alternative does
    // below.
    EXPECT_EQ(Esegui("dump frmUrl.cmdAggiorna enabled\ndump frmUrl.cmdUrlDefault backcolor\n"
                     "dump frmUrl.cmdUrlAlternativa backcolor"),
              "False\n65280\n12632319\n");
    EXPECT_EQ(Esegui("click frmUrl.cmdUrlAlternativa\ndump frmUrl.txtUrl\ndump frmUrl.cmdUrlDefault backcolor\n"
                     "dump frmUrl.cmdAggiorna enabled"),
              std::string(shell::IndirizzoAlternativo) + "\n12632319\nTrue\n");
}

// Esc presses the button that closes without storing; F1 opens the dialog's own section.
TEST_F(Dialoghi, TheAddressDialogClosesOnEscWithoutStoringAndF1OpensItsHelp) {
    Opzione("Url", "http://prima.it/");
    Esegui("menu frmMain.mnuStrumentiUrl\nset frmUrl.txtUrl www.altro.it\ndump messages\nkey frmUrl F1");
    const std::string aiuto = Esegui("dump messages");
    EXPECT_NE(aiuto.find("Quintara11.chm\" \"frmUrl\""), std::string::npos) << aiuto;
    Esegui("key frmUrl Esc");
    EXPECT_EQ(ui::app().FindLoaded("frmUrl"), nullptr);
    EXPECT_EQ(Chiave("Options", "Url"), "http://prima.it/");
}

TEST_F(Dialoghi, WebSiteAboutBoxAndNotices) {
    Opzione("Url", "http://www.altro.it/");
    // Even with the connection reported as down, the menu hands the site's address to the
    // platform, as the first OpenUrl below shows.
    platform.SetConnected(false);
    Esegui("menu frmMain.mnuStrumentiWeb\nmenu frmMain.mnuHelpAbout");
    EXPECT_EQ(Esegui("dump frmAboutMe.lblVersion caption\ndump frmAboutMe.lblTitle caption"),
              "Versione 11.2.4\nQuintara\n");
    Esegui("click frmAboutMe.cmdSysInfo\nclick frmAboutMe.lblMail");
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Informazioni sul sistema non disponibili in questa fase."});
    auto aperti = platform.EventsOf("OpenUrl");
    ASSERT_EQ(aperti.size(), 2u);
    EXPECT_EQ(aperti[0].args[0], "http://www.altro.it/");
    EXPECT_EQ(aperti[1].args[0], "mailto:supporto@quintara.it");
    EXPECT_EQ(ui::app().FindLoaded("frmAboutMe")->Owner(), &Principale());
    EXPECT_TRUE(shell::ApriIndirizzoWeb("www.x.it"));
    EXPECT_FALSE(shell::ApriIndirizzoWeb("http://a b.it"));
    // The last recorded address is still the one from the first call, with its prefix added: the
    // address with a space was refused before reaching the platform.
    EXPECT_EQ(platform.EventsOf("OpenUrl").back().args[0], "http://www.x.it");
    // The update notice: "Non avvisare più" is remembered.
    Esegui("open frmAvviso\nclick frmAvviso.Command2");
    EXPECT_EQ(Chiave("Options", "NonAvvisare"), "1");
    EXPECT_EQ(ui::app().FindLoaded("frmAvviso"), nullptr);
}

} // namespace
