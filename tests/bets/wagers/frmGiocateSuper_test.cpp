// The SuperEnalotto bet window driven as the user drives it: bets typed, checked, added,
// saved, reopened and deleted; bet files that are refused; closing with unsaved bets.
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "bets/Windows.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "common/clsIni.h"
#include "script/Runner.h"
#include "ui/App.h"

namespace {

// Script calls within one test work on the same running application: a window opened by one call
// is still there at the next, with its bets and the contents of its boxes. Several tests open it
// once and then send further scripts without another open.
class GiocateSuper : public prova::Stampa {
protected:
    void SetUp() override {
        Stampa::SetUp();
        // Tests write bet files straight into this folder and the default list is saved there, so
        // it has to exist before a test body runs.
        std::filesystem::create_directories(dir / "Giocate");
        bets::RegisterBetsWindows();
    }
    std::string Script(const std::string& righe) {
        return prova::EseguiScript(platform, dir.path(), righe);
    }
    // Gives the raw bytes rather than parsed bets, so a test can pin the record layout itself.
    std::string File(const std::string& nome) { return testsupport::ReadFile(dir / nome); }
    // Script lines typing these numbers into panel A from box 1.
    static std::string PannelloA(std::initializer_list<int> numeri) {
        // The index is raised before it is used, so {3, 8} sets box 1 to 3 and box 2 to 8. Boxes
        // past the end of the list keep what they held: a shorter second bet would be mixed with
        // the rest of the first, which is why callers pass six numbers each time.
        std::string righe;
        int i = 0;
        for (int n : numeri)
            righe += "set frmGiocateSuper.txtEstratto(" + std::to_string(++i) + ") " + std::to_string(n) + "\n";
        return righe;
    }
};

TEST_F(GiocateSuper, BetsAreAddedSortedSavedOnCloseAndReadBack) {
    // The first bet is scattered over boxes 2, 5, 7, 8, 9 and 10. Adding it sorts the numbers back
    // into boxes 1 to 6, hence 3 in box 1 and 90 in box 6. Panel A is not cleared by the add, so
    // the second bet repeats its six numbers and only panel B and the superstars are typed. The
    // dump of messages prints nothing, which is how the missing question shows. After reopening,
    // an absent superstar reads as one blank instead of an empty cell.
    std::string out = Script(R"(open frmGiocateSuper
type frmGiocateSuper.txtEstratto(2) 44
type frmGiocateSuper.txtEstratto(5) 3
type frmGiocateSuper.txtEstratto(7) 90
type frmGiocateSuper.txtEstratto(8) 15
type frmGiocateSuper.txtEstratto(9) 27
type frmGiocateSuper.txtEstratto(10) 8
type frmGiocateSuper.txtSuper(1) 12
click frmGiocateSuper.cmdAggiungi
dump frmGiocateSuper.txtEstratto(1)
dump frmGiocateSuper.txtEstratto(6)
set frmGiocateSuper.txtEstratto(11) 1
set frmGiocateSuper.txtEstratto(12) 2
set frmGiocateSuper.txtEstratto(13) 3
set frmGiocateSuper.txtEstratto(14) 4
set frmGiocateSuper.txtEstratto(15) 5
set frmGiocateSuper.txtEstratto(16) 6
set frmGiocateSuper.txtSuper(0) 7
set frmGiocateSuper.txtSuper(1) 9
click frmGiocateSuper.cmdAggiungi
dump frmGiocateSuper.ListView1
dump frmGiocateSuper.lblNomeArchivio caption
close frmGiocateSuper
dump messages
open frmGiocateSuper
dump frmGiocateSuper.ListView1
)");
    // Closing saved the list to its file without a question.
    EXPECT_EQ(out,
              "3\n90\n"
              "N.\tPannello A\tPannello B\tSup A\tSup B\n"
              "1\t 3. 8.15.27.44.90\t\t\t\n"
              "2\t 3. 8.15.27.44.90\t 1. 2. 3. 4. 5. 6\t 7\t 9\n"
              "Default\n"
              "N.\tPannello A\tPannello B\tSup A\tSup B\n"
              "1\t 3. 8.15.27.44.90\t\t \t \n"
              "2\t 3. 8.15.27.44.90\t 1. 2. 3. 4. 5. 6\t 7\t 9\n");
    // A record takes 22 bytes: ten for panel A, ten for panel B, then superstar A and superstar B,
    // with zero in unused places. Two bets make 44 bytes.
    const std::string byte = File("Giocate/Default.gis");
    // Has to stop the test on a wrong size, because substr throws when its start lies past the end
    // of the string.
    ASSERT_EQ(byte.size(), 44u);
    // The lengths are given explicitly, since a literal alone would end at its first zero byte.
    // The 16 zeros are four unused places of panel A, ten of panel B and both superstars; the 12
    // typed into superstar B is therefore gone.
    EXPECT_EQ(byte.substr(0, 22), std::string("\x03\x08\x0f\x1b\x2c\x5a", 6) + std::string(16, '\0'))
        << "superstar B without panel B is erased";
    EXPECT_EQ(byte.substr(22), std::string("\x03\x08\x0f\x1b\x2c\x5a\0\0\0\0\x01\x02\x03\x04\x05\x06\0\0\0\0\x07\x09", 22));
}

// The tabulato, the detail's slip and the question to save take the list's name and the
// detail's position as the window wrote them, whatever its labels say.
TEST_F(GiocateSuper, PrintsAndQuestionFollowTheWindowNotItsLabels) {
    // Row 2 is opened in the detail first, because the slip button prints the bet shown there.
    // Each print takes one printer answer. The question raised by New is cancelled so that the
    // bets stay in the list and the same script can run a second time.
    const std::string stampe = "set frmGiocateSuper.ListView1 #2\n"
                               "dblclick frmGiocateSuper.ListView1\n"
                               "answer printer 1\n"
                               "click frmGiocateSuper.cmdStampaTabulato\n"
                               "answer printer 1\n"
                               "click frmGiocateSuper.cmdStampaBollettainArchivio\n"
                               "answer msgbox cancel\n"
                               "click frmGiocateSuper.cmdNuovo\n";
    // Both bets are left unsaved on purpose: without changes New would have no question to ask,
    // and the list's name could not be checked in it.
    Script("open frmGiocateSuper\n" + PannelloA({3, 8, 15, 27, 44, 90}) + "click frmGiocateSuper.cmdAggiungi\n" +
           PannelloA({1, 2, 3, 4, 5, 6}) + "click frmGiocateSuper.cmdAggiungi\n");
    // Joins the last message, which is the question, with the last two documents, the list and
    // then the slip, so one string comparison covers the three of them.
    auto esegui = [&] {
        Script(stampe);
        const auto& d = platform.Documents();
        return Messaggi().back() + "\n" + ui::Dump(d.at(d.size() - 2)) + ui::Dump(d.back());
    };
    const std::string prima = esegui();
    EXPECT_NE(prima.find("Il file Default"), std::string::npos) << prima;
    EXPECT_NE(prima.find("Archivio bollette: Default"), std::string::npos) << prima;
    auto& f = ui::form<bets::frmGiocateSuper>();
    // False values go straight into the labels. Code reading the name back from its label would
    // print Altro, and code reading the position back would print row 1, 3 8 15 27 44 90, instead
    // of row 2.
    f.lblNomeArchivio.SetCaption("Altro");
    f.lblIndex.SetCaption("1");
    EXPECT_EQ(esegui(), prima);
    platform.AnswerMsgBox(ui::vbNo);
}

// The range of the slips to print: it opens on every listed row, refuses a first row past
// the last with its message and keeps the dialog open, and prints the rows chosen.
TEST_F(GiocateSuper, TheSlipRangeDialogRefusesAWrongRowAndPrintsTheRowsChosen) {
    Script("open frmGiocateSuper\n" + PannelloA({3, 8, 15, 27, 44, 90}) + "click frmGiocateSuper.cmdAggiungi\n" +
           PannelloA({1, 2, 3, 4, 5, 6}) + "click frmGiocateSuper.cmdAggiungi\n");
    // Runs the given commands inside the range dialog, which opens during the click on the print
    // button; the modal line therefore has to come before that click. The result pairs the script
    // output with the printed document. The count taken beforehand tells a new document from an
    // older one, so the second part is empty when nothing was printed.
    auto stampa = [&](const std::string& righe) {
        const std::size_t prima = platform.Documents().size();
        const std::string out = Script("answer printer 1\nmodal frmStampaBolletteSuper: " + righe +
                                       "\nclick frmGiocateSuper.cmdStampaBollette\n");
        const auto& d = platform.Documents();
        return std::pair{out, d.size() > prima ? ui::Dump(d.back()) : std::string()};
    };
    // Nothing is changed in the dialog here, so OK prints both rows and gives the size the next
    // case is compared with.
    const auto [aperta, tutte] = stampa("dump frmStampaBolletteSuper.txtDalla; dump frmStampaBolletteSuper.txtAlla; "
                                        "click frmStampaBolletteSuper.cmdOk");
    EXPECT_EQ(aperta, "1\n2\n");
    // With two rows in the list, 3 is past the last one and is refused. The dump of the forms
    // comes between the two clicks on OK, while the dialog must still be open; 2 to 2 then prints
    // one slip.
    const auto [rifiutata, seconda] =
        stampa("set frmStampaBolletteSuper.txtDalla 3; click frmStampaBolletteSuper.cmdOk; "
               "dump forms; set frmStampaBolletteSuper.txtDalla 2; "
               "click frmStampaBolletteSuper.cmdOk");
    // Compares the whole message list, so it also proves that the first, accepted range raised no
    // message.
    EXPECT_EQ(Messaggi(), std::vector<std::string>{"Valore errato!"});
    EXPECT_NE(rifiutata.find("frmStampaBolletteSuper shown"), std::string::npos) << rifiutata;
    // An empty string would pass the size comparison below without any slip having been printed.
    ASSERT_FALSE(seconda.empty());
    EXPECT_LT(seconda.size(), tutte.size()) << "the second row alone prints less than both";
    EXPECT_EQ(stampa("click frmStampaBolletteSuper.cmdEsci").second, "") << "leaving the dialog prints nothing";
}

TEST_F(GiocateSuper, TheCheckRefusesWrongBetsWithItsMessageAndFocus) {
    // Boxes are numbered 1 to 20 for the two panels, with 21 and 22 standing for superstar 0 and
    // 1. The focus is written as control name plus index, and left empty where the case does not
    // check it.
    struct Caso {
        std::vector<std::pair<int, std::string>> caselle;
        std::string messaggio;
        std::string fuoco;
    };
    const std::vector<std::pair<int, std::string>> sei{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}};
    // Puts six good numbers in panel A before the given boxes, so the check gets past the first
    // panel and reaches the fault in panel B or in a superstar.
    auto con = [&](std::vector<std::pair<int, std::string>> altre) {
        auto v = sei;
        v.insert(v.end(), altre.begin(), altre.end());
        return v;
    };
    // The first two cases fix the order of the checks. With 95 in one of six boxes only five
    // usable numbers remain, and the count is reported; with 91 among seven boxes six usable ones
    // remain, and the forbidden number is reported with the focus on its box. For a duplicate the
    // focus goes to the later box: 9 stands in boxes 2 and 6, and 6 gets it. Panel B may be empty
    // but not partly filled.
    const Caso casi[] = {
        {{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "95"}}, "Inserire almeno sei numeri nel 1° pannello!", ""},
        {{{1, "1"}, {2, "2"}, {3, "3"}, {4, "91"}, {5, "5"}, {6, "6"}, {7, "7"}}, "Numero non permesso!", "txtEstratto4"},
        {{{1, "1"}, {2, "9"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "9"}}, "Non è possibile inserire numeri uguali !", "txtEstratto6"},
        {con({{11, "1"}, {12, "2"}, {13, "3"}}), "Inserire almeno sei numeri nel 2° pannello!", ""},
        {con({{21, "99"}}), "Numero non permesso!", "txtSuper0"},
        {con({{11, "1"}, {12, "2"}, {13, "3"}, {14, "4"}, {15, "5"}, {16, "5"}}), "Non è possibile inserire numeri uguali !",
         "txtEstratto16"},
    };
    auto& f = static_cast<bets::frmGiocateSuper&>(ui::app().OpenForm("frmGiocateSuper"));
    f.Show();
    for (const Caso& c : casi) {
        // A case must hold just its own numbers: the 7 that the second case puts in box 7 would
        // otherwise still be there for the third.
        for (int i = 1; i <= 20; ++i) f.txtEstratto[i].SetText("");
        f.txtSuper[0].SetText("");
        f.txtSuper[1].SetText("");
        // Maps the table's numbering to the controls: 21 becomes txtSuper[0] and 22 becomes
        // txtSuper[1].
        for (auto& [i, t] : c.caselle) (i <= 20 ? f.txtEstratto[i] : f.txtSuper[i - 21]).SetText(t);
        f.cmdAggiungi.UserClick();
        ASSERT_FALSE(platform.EventsOf("MsgBox").empty());
        EXPECT_EQ(platform.EventsOf("MsgBox").back().args.at(0), c.messaggio);
        if (!c.fuoco.empty()) {
            ui::Control* attivo = f.ActiveControl();
            ASSERT_TRUE(attivo);
            // The boxes of a control array share one name, so the index is needed to tell box 4
            // from box 6.
            EXPECT_EQ(attivo->Name() + std::to_string(attivo->Index()), c.fuoco) << c.messaggio;
        }
    }
    // None of the refused bets may have reached the list.
    EXPECT_EQ(f.ListView1.Count(), 0);
    // Zeros do not count and are emptied once the panel holds six numbers.
    for (int i = 1; i <= 20; ++i) f.txtEstratto[i].SetText("");
    for (auto& [i, t] : sei) f.txtEstratto[i].SetText(t);
    // Typed as 00, the extra box is neither counted as a seventh number nor refused as out of
    // range.
    f.txtEstratto[7].SetText("00");
    f.cmdAggiungi.UserClick();
    EXPECT_EQ(f.ListView1.Count(), 1);
    EXPECT_EQ(f.txtEstratto[7].Text(), "");
}

TEST_F(GiocateSuper, AFileOfPartRecordsIsRefusedAndKeptAndATextNameIsNeverWritten) {
    // 23 bytes are one whole record of 22 and one byte over, so the length alone shows that the
    // file is damaged.
    testsupport::WriteFile(dir / "Giocate/Default.gis", std::string(23, '\x05'));
    // Each dump of messages prints what has come since the previous one, so the refusal on opening
    // and the questions on closing appear apart. Answers are queued ahead of the action that uses
    // them: closing first takes the yes, then the file name. The blank line in the expected output
    // is the caption of a list that has no file.
    std::string out = Script(R"(open frmGiocateSuper
dump messages
dump frmGiocateSuper.lblNomeArchivio caption
)" + PannelloA({10, 20, 30, 40, 50, 60}) + R"(click frmGiocateSuper.cmdAggiungi
answer msgbox yes
answer save Giocate/Elenco.txt
close frmGiocateSuper
dump messages
dump forms
answer msgbox cancel
click frmGiocateSuper.cmdNuovo
dump frmGiocateSuper.ListView1
answer msgbox yes
answer save cancel
click frmGiocateSuper.cmdNuovo
dump frmGiocateSuper.ListView1
)");
    const std::string percorso = (dir / "Giocate/Default.gis").string();
    // The refused file is neither offered for deletion nor used: closing asks for a new name,
    // a text file's name is refused and the window stays open with its bets; New does not
    // go on after a cancelled question or a cancelled save.
    EXPECT_EQ(out, "MsgBox \"Il file " + percorso + " non è valido.\" \"48\" \"Errore\" -> 1\n"
                   "\n"
                   "ignored: close frmGiocateSuper\n"
                   "MsgBox \"L'elenco nuovo non è ancora salvato in un file. Vuoi salvarlo ?\" \"51\" \"Conferma\" -> 6\n"
                   "ShowSave \"Scegli il nome del File\" \"File giocate SuperEnalotto (*.Gis)|*.Gis\" "
                   "\"Archivio_12122026\" -> Giocate/Elenco.txt\n"
                   "MsgBox \"Scegliere un nome di file valido!\" \"0\" \"Errore\" -> 1\n"
                   "frmGiocateSuper shown \"Giocate SuperEnalotto\"\n"
                   "N.\tPannello A\tPannello B\tSup A\tSup B\n1\t10.20.30.40.50.60\t\t\t\n"
                   "N.\tPannello A\tPannello B\tSup A\tSup B\n1\t10.20.30.40.50.60\t\t\t\n");
    // The bytes must be the same after the refused opening, the added bet and the attempts to save
    // it.
    EXPECT_EQ(File("Giocate/Default.gis"), std::string(23, '\x05'));
    EXPECT_FALSE(std::filesystem::exists(dir / "Giocate/Elenco.txt"));
}

TEST_F(GiocateSuper, RowsAreDeletedTheFileEmptiedOrDeletedAndOtherFilesOpened) {
    const std::string file = (dir / "Giocate/Default.gis").string();
    // New leaves the list without a file, so the reset and delete buttons that follow have nothing
    // to act on and the first dump of messages is empty. The three bets differ only in box 6, as
    // the other numbers stay in the boxes between adds. Deleting row 2 leaves rows 1 and 3 with
    // their numbers; only reading the file back numbers them 1 and 2. Save is disabled once the
    // list is written, and the next New then asks nothing.
    std::string out = Script(R"(open frmGiocateSuper
click frmGiocateSuper.cmdNuovo
click frmGiocateSuper.cmdAzzeraElenco
click frmGiocateSuper.cmdCancellaElenco
dump messages
)" + PannelloA({1, 2, 3, 4, 5, 6}) + R"(click frmGiocateSuper.cmdAggiungi
set frmGiocateSuper.txtEstratto(6) 7
click frmGiocateSuper.cmdAggiungi
set frmGiocateSuper.txtEstratto(6) 8
click frmGiocateSuper.cmdAggiungi
set frmGiocateSuper.ListView1 #2
dblclick frmGiocateSuper.ListView1
dump frmGiocateSuper.lblDettaglioNumero(0) caption
answer msgbox yes
click frmGiocateSuper.cmdCancellaGiocata
dump frmGiocateSuper.ListView1
answer save )" + file + R"(
click frmGiocateSuper.cmdSalva
dump frmGiocateSuper.cmdSalva enabled
click frmGiocateSuper.cmdNuovo
answer open )" + file + R"(
click frmGiocateSuper.cmdApri
dump frmGiocateSuper.ListView1
dump frmGiocateSuper.lblNomeArchivio caption
answer msgbox yes
click frmGiocateSuper.cmdAzzeraElenco
dump frmGiocateSuper.ListView1
dump messages
)");
    EXPECT_EQ(out, " 1. 2. 3. 4. 5. 7\n"
                   "N.\tPannello A\tPannello B\tSup A\tSup B\n1\t 1. 2. 3. 4. 5. 6\t\t\t\n3\t 1. 2. 3. 4. 5. 8\t\t\t\n"
                   "False\n"
                   "N.\tPannello A\tPannello B\tSup A\tSup B\n1\t 1. 2. 3. 4. 5. 6\t\t \t \n2\t 1. 2. 3. 4. 5. 8\t\t \t \n"
                   "Default\n"
                   "N.\tPannello A\tPannello B\tSup A\tSup B\n"
                   "MsgBox \"Sei sicuro di cancellare la giocata 2?\" \"308\" \"Conferma\" -> 6\n"
                   "ShowSave \"Scegli il nome del File\" \"File giocate SuperEnalotto (*.Gis)|*.Gis\" "
                   "\"Archivio_12122026\" -> " + file + "\n"
                   "ShowOpen \"Apri file\" \"File giocate SuperEnalotto (*.Gis)|*.Gis\" \"\" -> " + file + "\n"
                   "MsgBox \"Confermi l'azzeramento dell'elenco del file " + file + "?\" \"308\" \"Conferma\" -> 6\n");
    // Reset cuts the file to zero bytes but leaves it in place; removing it is the job of the
    // other button, tried next.
    EXPECT_EQ(File("Giocate/Default.gis"), "");

    // Works on the window the script above left open, with the emptied file still its current one.
    Script("answer msgbox yes\nclick frmGiocateSuper.cmdCancellaElenco\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "Giocate/Default.gis"));
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "File_BolletteSuper", ""), "");
    // Only closing the window records the placeholder name in the settings; deleting the file does
    // not.
    Script("close frmGiocateSuper\n");
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "File_BolletteSuper", ""), "Giocate/XXX")
        << "kept relative to the program folder";
    // The placeholder opens as no file: nothing is created.
    Script("open frmGiocateSuper\nclose frmGiocateSuper\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "Giocate/XXX"));
}

// A bet file the settings name outside the program folder (a path typed into the
// settings file, or a link out of it) is not opened: no reset or save can empty it.
TEST_F(GiocateSuper, ASettingsPathOutsideTheProgramFolderIsRefused) {
    // A second temporary folder, beside the one that serves as program folder.
    testsupport::TempDir fuori;
    // Zero bytes is a valid length, as for a list that was reset, so a refusal can only come from
    // where the file lies.
    testsupport::WriteFile(fuori / "estraneo.gis", "");
    std::filesystem::create_directories(dir / "Giocate");
    // Through this link the second path starts with the program folder and still ends outside it,
    // so comparing the beginning of the written path would not be enough to refuse it.
    std::filesystem::create_symlink(fuori.path(), dir / "Giocate/collegamento");
    for (const std::filesystem::path& p : {fuori / "estraneo.gis", dir / "Giocate/collegamento/estraneo.gis"}) {
        // Written before the window opens, because the path is read on opening. The close at the
        // end of each script lets the second path be read afresh.
        common::ScriviImpostazioni("Settings", {{"File_BolletteSuper", p.string()}});
        const std::string out =
            Script("open frmGiocateSuper\nanswer msgbox yes\nclick frmGiocateSuper.cmdAzzeraElenco\ndump messages\n"
                   "close frmGiocateSuper\n");
        EXPECT_NE(out.find("MsgBox \"Il file delle giocate " + p.string() +
                           " indicato nelle impostazioni è fuori dalle cartelle del programma: non viene aperto.\" "
                           "\"48\" \"Errore\""),
                  std::string::npos)
            << out;
        // The queued yes would confirm a reset if one were offered; the absence of its question
        // shows that the window holds no file.
        EXPECT_EQ(out.find("azzeramento"), std::string::npos) << "no file to empty: " << out;
    }
}

TEST_F(GiocateSuper, SavingOverAnExistingFileAsksFirstAndNoOpensTheDialogAgain) {
    testsupport::WriteFile(dir / "Giocate/Vecchio.gis", "");
    const std::string vecchio = (dir / "Giocate/Vecchio.gis").string(), nuovo = (dir / "Giocate/Nuovo.gis").string();
    // New comes first so that the list has no file and Save must ask for a name. The answers are
    // used in turn: the existing name, no to overwriting it, then the new name in the dialog that
    // opens again.
    std::string out = Script(R"(open frmGiocateSuper
click frmGiocateSuper.cmdNuovo
)" + PannelloA({1, 2, 3, 4, 5, 6}) + R"(click frmGiocateSuper.cmdAggiungi
dump messages
answer save )" + vecchio + R"(
answer msgbox no
answer save )" + nuovo + R"(
click frmGiocateSuper.cmdSalva
dump messages
dump frmGiocateSuper.lblNomeArchivio caption
)");
    const std::string dialogo = "ShowSave \"Scegli il nome del File\" \"File giocate SuperEnalotto (*.Gis)|*.Gis\" "
                                "\"Archivio_12122026\" -> ";
    EXPECT_EQ(out, dialogo + vecchio + "\n" +
                       "MsgBox \"Il file " + vecchio + " è già esistente. Sovrascrivi ?\" \"308\" \"Conferma\" -> 7\n" +
                       dialogo + nuovo + "\nNuovo\n");
    EXPECT_EQ(File("Giocate/Vecchio.gis"), "");
    // One bet, one record of 22 bytes, under the second name only.
    EXPECT_EQ(File("Giocate/Nuovo.gis").size(), 22u);
}

TEST_F(GiocateSuper, ThePlayButtonsShowTheWindowAndFillPanelA) {
    // Position 0 goes to box 1 and position 9 to box 10; a zero means that the place has no
    // number.
    const int numeri[] = {12, 0, 45, 7, 0, 0, 0, 0, 0, 90};
    auto& f = bets::MostraGiocateSuper();
    // Set before the numbers are handed over, to show that the zero in the second place does not
    // wipe it.
    f.txtEstratto[2].SetText("33");
    // Comparing addresses proves that it is the same window and not a second one with equal
    // contents.
    EXPECT_EQ(&bets::GiocaNumeriSuper(numeri), &f) << "the open window is brought back";
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.txtEstratto[1].Text(), "12");
    EXPECT_EQ(f.txtEstratto[2].Text(), "33") << "a place with no number keeps its box";
    EXPECT_EQ(f.txtEstratto[3].Text(), "45");
    EXPECT_EQ(f.txtEstratto[10].Text(), "90");
    EXPECT_EQ(f.ListView1.Count(), 0) << "nothing is added by itself";
}

} // namespace
