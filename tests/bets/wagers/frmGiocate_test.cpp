// The Lotto bet window driven as the user drives it: compose and check a bet, keep the
// list in its *.gio file, print slips and the list.
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "bets/wagers/GiocaNumeri.h"
#include "bets/wagers/RecordGiocata.h"
#include "bets/Windows.h"
#include "bets/wagers/frmGiocate.h"
#include "common/clsIni.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "support/ColonneLista.h"

#include <csignal>
#include <sstream>
#include <sys/resource.h>

namespace {

using bets::frmGiocate;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Most tests here drive the controls directly through F() and use scripts where typed keys or
// printed output matter. Answers to questions, file dialogs and the printer are queued on the
// platform before the click that needs them.
class Giocate : public prova::Stampa {
protected:
    void SetUp() override {
        Stampa::SetUp();
        bets::RegisterBetsWindows();
        std::filesystem::create_directories(dir / "Giocate");
    }
    std::string Script(const std::string& righe) {
        return prova::EseguiScript(platform, dir.path(), righe);
    }
    // Asks for the window anew at each call. After an unload it gives a freshly loaded one that
    // has read its file again, so a test that closes the window must call this again and not go on
    // with the earlier reference.
    frmGiocate& F() { return ui::form<frmGiocate>(); }
    // The first text goes to box 1, and boxes past the end of the list are blanked: {"5", "91"}
    // fills 1 and 2 and empties 3 to 10, so nothing is left over from a longer bet.
    void Numeri(std::vector<std::string> testi) {
        for (int i = 1; i <= 10; ++i) F().txtEstratto[i].SetText(i <= int(testi.size()) ? testi[i - 1] : "");
    }
    // The numbers are box indexes: 2 is the ambo, 3 the terno, 7 the second estratto determinato
    // and 11 the ambetto. Stakes not named are blanked first.
    void Importi(std::vector<std::pair<int, std::string>> importi) {
        for (int i = 1; i <= 11; ++i) F().txtImporto[i].SetText("");
        for (auto& [i, t] : importi) F().txtImporto[i].SetText(t);
    }
    // Ticks exactly these wheel boxes.
    void Ruote(std::vector<int> ruote) {
        // Box 0 stands for Tutte, 1 for BA, 6 for NA and 11 for NZ. Unticking comes first so that
        // no wheel of the previous bet stays in the next.
        for (int i = 0; i <= 11; ++i) F().chkRuota[i].SetValue(0);
        for (int i : ruote) F().chkRuota[i].SetValue(1);
    }
    // Messaggi() returns the whole history, so this cuts off what an earlier call already
    // returned: with three seen and four present, it gives the fourth alone.
    std::vector<std::string> MessaggiNuovi() {
        auto tutti = Messaggi();
        std::vector<std::string> nuovi(tutti.begin() + static_cast<std::ptrdiff_t>(visti_), tutti.end());
        visti_ = tutti.size();
        return nuovi;
    }
    // How many messages have been returned so far. It must not exceed the length of the history,
    // or the range built from it would be invalid.
    std::size_t visti_ = 0;
};

TEST_F(Giocate, BetCheckTableOfCases) {
    struct Caso {
        const char* nome;
        std::vector<std::string> numeri;
        std::vector<std::pair<int, std::string>> importi;
        std::vector<int> ruote;
        std::string messaggio; // "" when the bet is accepted
    };
    // Near misses show which rule speaks first. With 0,03 and 1 the total of 1,03 is off the 50
    // cent step too, yet the 5 cent rule on the single stake is reported. 1,25 respects the 5 cent
    // step and fails only as a total. 1,00 and 2,00 on two determinati give a good total of 3,00,
    // which leaves their difference as the only fault. The accepted cases include the upper limit
    // itself, 200,00, and an ambetto on just two numbers.
    const std::vector<Caso> casi = {
        {"no number", {}, {{2, "1"}}, {1}, "Inserire almeno un numero!"},
        {"91", {"5", "91"}, {{2, "1"}}, {1}, "Numero non permesso!"},
        {"twice", {"7", "8", "7"}, {{2, "1"}}, {1}, "Non è possibile inserire numeri uguali !"},
        {"0,03", {"5"}, {{1, "0,03"}, {11, "1"}}, {1}, "L'importo deve essere arrotondato ai 5 centesimi!"},
        {"no stake", {"5"}, {}, {1}, "Inserire l'importo della giocata!"},
        {"0,50", {"5"}, {{1, "0,50"}}, {1}, "L'importo minimo della giocata è di 1 Euro!"},
        {"200,50", {"5"}, {{1, "200,50"}}, {1}, "L'importo massimo della giocata è di 200 Euro!"},
        {"1,25", {"5"}, {{1, "1,25"}}, {1}, "L'importo della giocata deve essere arrotondato ai 50 centesimi!"},
        {"terno on two", {"5", "6"}, {{3, "1"}}, {1}, "Quantitativo di numeri insufficiente per la puntata!"},
        {"determinati differ", {"5"}, {{6, "1,00"}, {8, "2,00"}}, {1},
         "L'importo degli estratti determinati deve essere uguale!"},
        {"no wheel", {"5", "6"}, {{2, "1"}}, {}, "Inserire almeno una ruota!"},
        {"200,00", {"5"}, {{1, "200,00"}}, {1}, ""},
        {"ambetto on two", {"5", "6"}, {{11, "1"}}, {1}, ""},
        {"determinati equal", {"5"}, {{6, "1,00"}, {8, "1,00"}}, {1}, ""},
    };
    F();
    // Drops whatever loading the window may have reported, so the first case counts only its own
    // messages.
    MessaggiNuovi();
    for (const Caso& c : casi) {
        Numeri(c.numeri);
        Importi(c.importi);
        Ruote(c.ruote);
        // The return value and the message must agree: true goes with silence, false with one
        // message.
        EXPECT_EQ(F().ControllaGiocata(), c.messaggio.empty()) << c.nome;
        auto m = MessaggiNuovi();
        if (c.messaggio.empty()) {
            EXPECT_TRUE(m.empty()) << c.nome;
        } else {
            // Exactly one message means that the check stops at the first broken rule; it also
            // makes m[0] valid to read.
            ASSERT_EQ(m.size(), 1u) << c.nome;
            EXPECT_NE(m[0].find(c.messaggio), std::string::npos) << c.nome << ": " << m[0];
        }
    }
}

TEST_F(Giocate, AddedBetsBecomeRowsAndRoundTripThroughTheFile) {
    auto& f = F();
    // The zero and the blank are dropped and the rest sorted, so 12, 5 and 90 end up as 5, 12, 90
    // in boxes 1 to 3 and box 4 is empty.
    Numeri({"12", "0", "5", "", "90"});
    // 1 for the ambo, 0,50 for the second estratto and 0,50 for the ambetto give the row total of
    // 2,00; a stake written 0,5 counts as 0,50.
    Importi({{2, "1"}, {7, "0,5"}, {11, "0,50"}});
    Ruote({1, 6});
    f.cmdAggiungi.UserClick();
    EXPECT_EQ(f.txtEstratto[1].Text(), "5");
    EXPECT_EQ(f.txtEstratto[3].Text(), "90");
    EXPECT_EQ(f.txtEstratto[4].Text(), "");
    Numeri({"3"});
    Importi({{1, "1"}});
    Ruote({0, 11});
    f.cmdAggiungi.UserClick();
    ASSERT_EQ(f.ListView1.Count(), 2);
    using testsupport::Cella;
    EXPECT_EQ(Cella(f.ListView1, 1, "Numeri"), " 5.12.90");
    // One character for each wheel, 1 where it is played: BA is the first and NA the sixth.
    EXPECT_EQ(Cella(f.ListView1, 1, "CodiceRuote"), "10000100000");
    EXPECT_EQ(Cella(f.ListView1, 1, "Ruote"), "BA NA ");
    EXPECT_EQ(Cella(f.ListView1, 1, "Totale"), "2,00");
    EXPECT_EQ(Cella(f.ListView1, 1, "Ambo"), "1,00");
    EXPECT_EQ(Cella(f.ListView1, 1, "Ambetto"), "0,50");
    EXPECT_EQ(Cella(f.ListView1, 1, "2° Estratto"), "0,50");
    EXPECT_EQ(Cella(f.ListView1, 2, "Ruote"), "Tutte e NZ");
    EXPECT_EQ(Cella(f.ListView1, 2, "CodiceRuote"), "11111111111");
    // The sum over the rows, 2,00 and 1,00.
    EXPECT_EQ(f.lblTotaleGiocate.Caption(), "Tot. € 3,00");
    EXPECT_TRUE(f.Modificato());

    // Saved to the default file as the window closes, then read back.
    ASSERT_TRUE(f.Unload(ui::vbFormControlMenu));
    std::string bytes = ReadFile(dir / "Giocate/Default.gio");
    // Two records of 118 bytes. The size is asserted before the start of the first record is
    // looked at.
    ASSERT_EQ(bytes.size(), 236u);
    // Ten bytes of numbers filled up with zeros, then the wheel code as text padded to 12
    // characters. The literal is split after the last zero because \0 followed by the digits 10
    // would be read as the single octal escape \010.
    EXPECT_EQ(bytes.substr(0, 22), std::string("\x05\x0C\x5A\0\0\0\0\0\0\0" "10000100000 ", 22));
    auto& g = F();
    ASSERT_EQ(g.ListView1.Count(), 2);
    EXPECT_EQ(testsupport::Cella(g.ListView1, 1, "Numeri"), " 5.12.90");
    // Read back from the file, the code keeps the padding blank that a newly added row does not
    // have, so code comparing the two must allow for it.
    EXPECT_EQ(testsupport::Cella(g.ListView1, 1, "CodiceRuote"), "10000100000 ");
    EXPECT_EQ(testsupport::Cella(g.ListView1, 2, "Ruote"), "Tutte e NZ");
    EXPECT_EQ(g.lblNomeArchivio.Caption(), "Default");
    // Filling the list from the file must not count as a change, or closing an untouched window
    // would save it.
    EXPECT_FALSE(g.Modificato());
    // The stakes that return are those of the last bet: box 1 held 1, while box 7, used only by
    // the first bet, had been blanked.
    EXPECT_EQ(g.txtImporto[1].Text(), "1") << "stakes come back at the next load";
    EXPECT_EQ(g.txtImporto[7].Text(), "");
}

TEST_F(Giocate, DeletingARowKeepsTheOtherNumbers) {
    auto& f = F();
    Ruote({1});
    Importi({{1, "1"}});
    for (const char* n : {"1", "2", "3"}) {
        Numeri({n});
        f.cmdAggiungi.UserClick();
    }
    // Rows are selected by position counted from 1. The double click then opens the detail, and
    // the delete button acts on the bet shown there.
    f.ListView1.SetSelectedIndex(2);
    f.ListView1.UserDblClick();
    EXPECT_TRUE(f.fraDettaglio.Visible());
    EXPECT_EQ(f.lblDettaglioNumero.Caption(), " 2");
    EXPECT_EQ(f.lblDettaglioImporto[0].Caption(), "€ 1,00");
    // Queued before the click, because the confirmation is asked and answered inside it.
    platform.AnswerMsgBox(ui::vbYes);
    f.cmdCancellaGiocata.UserClick();
    Numeri({"4"});
    f.cmdAggiungi.UserClick();
    std::vector<std::string> n;
    for (int i = 1; i <= f.ListView1.Count(); ++i) n.push_back(f.ListView1.Item(i).Text());
    // Rows 1 and 3 keep their numbers after the deletion, and the added bet takes the new row
    // count, 2 + 1 = 3. The number shown is therefore no unique key for a row.
    EXPECT_EQ(n, (std::vector<std::string>{"1", "3", "3"}));
    platform.AnswerMsgBox(ui::vbNo);
}

TEST_F(Giocate, DamagedFileIsRefusedNeverDeletedAndNeverOverwritten) {
    // One record of 118 bytes and one byte over.
    std::string danno(119, '1');
    WriteFile(dir / "Giocate/Default.gio", danno);
    auto& f = F();
    EXPECT_EQ(f.ListView1.Count(), 0);
    auto m = Messaggi();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("non è valido"), std::string::npos) << m[0];
    EXPECT_EQ(m[0].find("cancellato"), std::string::npos) << "never offered for deletion";
    // The window has let go of the damaged path and holds the placeholder, which is what makes the
    // save below ask for a name.
    EXPECT_TRUE(bets::EPercorsoSegnaposto(f.Percorso()));
    // A bet added afterwards asks for a new name instead of writing over the damaged file.
    Numeri({"5"});
    Importi({{1, "1"}});
    Ruote({1});
    f.cmdAggiungi.UserClick();
    // An empty name stands for a cancelled save dialog.
    platform.AnswerSave("");
    f.cmdSalva.UserClick();
    EXPECT_EQ(ReadFile(dir / "Giocate/Default.gio"), danno);
    EXPECT_TRUE(f.Modificato()) << "a cancelled save keeps the changes";
    platform.AnswerMsgBox(ui::vbNo);
}

TEST_F(Giocate, UnsavedBetsAskSaveDiscardOrCancel) {
    // Set before the window is first loaded. With the default file the list would be saved on
    // closing without a question; with the placeholder there is no file to save to, so the
    // question has to come.
    common::ScriviImpostazioni("Settings", {{"File_Bollette", bets::PercorsoSegnaposto().string()}});
    auto& f = F();
    Numeri({"5"});
    Importi({{1, "1"}});
    Ruote({1});
    f.cmdAggiungi.UserClick();

    // Cancel keeps the window; a cancelled save dialog keeps it too; New stops after it.
    platform.AnswerMsgBox(ui::vbCancel);
    EXPECT_FALSE(f.UserClose());
    platform.AnswerMsgBox(ui::vbYes);
    platform.AnswerSave("");
    EXPECT_FALSE(f.UserClose());
    platform.AnswerMsgBox(ui::vbYes);
    platform.AnswerSave("");
    f.cmdNuovo.UserClick();
    EXPECT_EQ(f.ListView1.Count(), 1) << "New does not go on after a cancelled save";
    // A name ending in txt is refused before anything is touched.
    WriteFile(dir / "Giocate/note.txt", "mie note");
    platform.AnswerMsgBox(ui::vbYes);
    platform.AnswerSave((dir / "Giocate/note.txt").string());
    // Open first asks about the unsaved bet. The yes leads to the save dialog, whose name is
    // refused, and the chain must end there with the list as it was.
    f.cmdApri.UserClick();
    EXPECT_EQ(ReadFile(dir / "Giocate/note.txt"), "mie note");
    EXPECT_EQ(f.ListView1.Count(), 1) << "Open does not go on after a refused save";
    EXPECT_NE(Messaggi().back().find("Scegliere un nome di file valido!"), std::string::npos);

    // No discards; the placeholder leaves no file behind.
    platform.AnswerMsgBox(ui::vbNo);
    // After No the close goes through, and the lines below check what it leaves on disk and in the
    // settings.
    EXPECT_TRUE(f.UserClose());
    EXPECT_FALSE(std::filesystem::exists(dir / "Giocate/XXX"));
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "File_Bollette", ""), "Giocate/XXX");
}

TEST_F(Giocate, FailedSaveKeepsOldFileAndChanges) {
    auto& f = F();
    Numeri({"5"});
    Importi({{1, "1"}});
    Ruote({1});
    f.cmdAggiungi.UserClick();
    // The default list already has a name, so no dialog opens; the single record written here is
    // the old content that must survive.
    f.cmdSalva.UserClick();
    std::string prima = ReadFile(dir / "Giocate/Default.gio");
    ASSERT_EQ(prima.size(), 118u);
    // The same bet is added three more times, which brings the next save to 4 x 118 = 472 bytes.
    for (int i = 0; i < 3; ++i) f.cmdAggiungi.UserClick();
    {
        // By default this signal ends the process when a write passes the size limit. Ignored, it
        // lets the write fail with an error that the window can report.
        auto vecchio = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{}, stretto{};
        getrlimit(RLIMIT_FSIZE, &limite);
        // Starts from the current values so that only the soft limit is lowered. The hard limit
        // stays, and the soft one can be raised again without special rights.
        stretto = limite;
        // 300 lies between the 118 bytes of the old file and the 472 of the new one, so the save
        // fails partway through its data.
        stretto.rlim_cur = 300;
        setrlimit(RLIMIT_FSIZE, &stretto);
        f.cmdSalva.UserClick();
        // The limit holds for the whole process, including other files the test run writes, so it
        // is lifted before the first check, and the signal handler is put back with it.
        setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, vecchio);
    }
    // A save that wrote directly over the file would leave it cut short here; the old record must
    // be intact.
    EXPECT_EQ(ReadFile(dir / "Giocate/Default.gio"), prima);
    EXPECT_TRUE(f.Modificato());
    EXPECT_EQ(Messaggi().back(), "Impossibile salvare il file " + (dir / "Giocate/Default.gio").string() +
                                     ": il file supera la dimensione che il disco consente.");
    // With the limit gone the same button writes all four bets, which shows that the failure lost
    // none of them.
    f.cmdSalva.UserClick();
    EXPECT_EQ(ReadFile(dir / "Giocate/Default.gio").size(), 472u);
}

TEST_F(Giocate, AnalysisWindowsHandNumbersOver) {
    // Box 3 is filled beforehand because the third number handed over is zero and must leave it
    // alone.
    F().txtEstratto[3].SetText("44");
    std::vector<int> numeri = {7, 0, 0, 81};
    bets::GiocaNumeri(numeri);
    auto& f = F();
    EXPECT_TRUE(f.Visible());
    // Without an owner the bet window does not depend on the window that sent the numbers.
    EXPECT_EQ(f.Owner(), nullptr);
    EXPECT_EQ(f.txtEstratto[1].Text(), "7");
    EXPECT_EQ(f.txtEstratto[2].Text(), "");
    EXPECT_EQ(f.txtEstratto[3].Text(), "44") << "a position without a number keeps its box";
    EXPECT_EQ(f.txtEstratto[4].Text(), "81");
    EXPECT_EQ(f.ListView1.Count(), 0);
}

TEST_F(Giocate, ScenarioSaveReopenAndPrint) {
    const std::string file = (dir / "Giocate/Mie.gio").string();
    // The first save goes to the default file without a dialog. New then empties the list but not
    // the boxes, so clicking add again stores the same bet, and this time Save asks for a name.
    // The last part of the script prints slip 1 through the range dialog, then the list.
    std::string out = Script(R"(open frmGiocate
set frmGiocate.chkRuota(1) 1
set frmGiocate.chkRuota(6) 1
set frmGiocate.txtEstratto(1) 44
set frmGiocate.txtEstratto(2) 5
set frmGiocate.txtEstratto(3) 18
set frmGiocate.txtImporto(2) 1
click frmGiocate.cmdAggiungi
click frmGiocate.cmdSalva
click frmGiocate.cmdNuovo
click frmGiocate.cmdAggiungi
answer save )" + file + R"(
click frmGiocate.cmdSalva
click frmGiocate.cmdNuovo
dump frmGiocate.ListView1
answer open )" + file + R"(
click frmGiocate.cmdApri
dump frmGiocate.ListView1
dump frmGiocate.lblNomeArchivio caption
dump messages
answer printer 1
modal frmStampaBollette: set frmStampaBollette.txtAlla 1; click frmStampaBollette.cmdOk
click frmGiocate.cmdStampaBollette
answer printer 1
click frmGiocate.cmdStampaTabulato
)");
    EXPECT_NE(out.find("N.\tNumeri\tRuote\tTotale"), std::string::npos) << out;
    EXPECT_NE(out.find("1\t 5.18.44\tBA NA \t1,00\t\t\t1,00"), std::string::npos) << out;
    EXPECT_NE(out.find("Mie\n"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(dir / "Giocate/Mie.gio").size(), 118u);
    // The order follows the clicks: the slip is document 0 and the list document 1.
    ASSERT_EQ(platform.Documents().size(), 2u);
    const auto& slip = platform.Documents()[0];
    ASSERT_EQ(slip.Pages.size(), 1u);
    // Three numbers, two wheels and the 1-euro box of the ambo row.
    EXPECT_EQ(Punti(slip.Pages[0]).size(), 6u);
    std::string lista = ui::Dump(platform.Documents()[1]);
    EXPECT_NE(lista.find("Quintara by Verdane - Archivio bollette: Mie"), std::string::npos) << lista;
    EXPECT_NE(lista.find("Pag.  1 "), std::string::npos) << lista;
    EXPECT_NE(lista.find(" 5.18.44"), std::string::npos) << lista;
}

TEST_F(Giocate, SlipOfTheCurrentBetAndRanges) {
    auto& f = F();
    Numeri({"5", "18"});
    Importi({{7, "1"}, {9, "1"}});
    Ruote({0});
    platform.AnswerPrinter(1);
    f.cmdStampa.UserClick();
    // Also guards the access to the first document on the next check.
    ASSERT_EQ(platform.Documents().size(), 1u);
    // Two numbers, wheel box Tutte, row 6 twice (1 euro each) and position boxes 2 and 4.
    EXPECT_EQ(Punti(platform.Documents()[0].Pages[0]).size(), 7u);

    // A stake the slip cannot show is refused before the printer is asked.
    Importi({{1, "0,40"}, {2, "0,60"}});
    // 0,40 and 0,60 add up to a valid 1,00, so it is the single amounts that the slip cannot show.
    // No printer answer is queued, and the document count must stay at 1.
    f.cmdStampa.UserClick();
    EXPECT_EQ(platform.Documents().size(), 1u);

    // 65 stored bets: the list prints on two pages, the second with its own header.
    Importi({{1, "1"}});
    // The loop value doubles as the number played, which stays within the permitted 90.
    for (int i = 1; i <= 65; ++i) {
        Numeri({std::to_string(i)});
        f.cmdAggiungi.UserClick();
    }
    platform.AnswerPrinter(1);
    f.cmdStampaTabulato.UserClick();
    const auto& lista = platform.Documents().back();
    ASSERT_EQ(lista.Pages.size(), 2u);
    EXPECT_NE(ui::Dump(lista).find("Pag.  2 "), std::string::npos);
    platform.AnswerMsgBox(ui::vbNo);
}

} // namespace

namespace {

// The tabulato's heading and the detail's slip take the list total, the list's name and the
// detail's position as the window wrote them, whatever its labels say.
TEST_F(Giocate, TabulatoAndDetailSlipFollowTheWindowNotItsLabels) {
    auto& f = F();
    Ruote({1});
    Importi({{2, "1"}});
    Numeri({"5", "18"});
    f.cmdAggiungi.UserClick();
    Numeri({"7", "8", "9"});
    f.cmdAggiungi.UserClick();
    f.ListView1.SetSelectedIndex(2);
    f.ListView1.UserDblClick();
    // Prints the list and then the slip of the bet in the detail, each with its own printer
    // answer, and joins the two dumps. The detail stays open on row 2, so a second call must give
    // the same text.
    auto stampe = [&] {
        platform.AnswerPrinter(1);
        f.cmdStampaTabulato.UserClick();
        platform.AnswerPrinter(1);
        f.cmdStampaBollettainArchivio.UserClick();
        const auto& d = platform.Documents();
        return ui::Dump(d.at(d.size() - 2)) + ui::Dump(d.back());
    };
    const std::string prima = stampe();
    EXPECT_NE(prima.find("Tot. \u20ac 2,00"), std::string::npos) << prima;
    // Three numbers, one wheel and one stake box make five marks; row 1, with only two numbers,
    // would give four.
    EXPECT_EQ(Punti(platform.Documents().back().Pages.at(0)).size(), 5u) << "7 8 9, Bari and the ambo euro";
    // Each caption now contradicts the window: the total is 2,00, the list is not called Altro and
    // the detail shows row 2.
    f.lblTotaleGiocate.SetCaption("Tot. 99,00");
    f.lblNomeArchivio.SetCaption("Altro");
    f.lblIndex.SetCaption("1");
    EXPECT_EQ(stampe(), prima);
    platform.AnswerMsgBox(ui::vbNo);
}

TEST_F(Giocate, StakeBoxesOnLeaving) {
    auto& f = F();
    // Moving the focus into the box and out to a number box is what runs the stake's check and
    // formatting; setting the text alone does not.
    auto lascia = [&](int i) {
        f.txtImporto[i].SetFocus();
        f.txtEstratto[1].SetFocus();
    };
    EXPECT_EQ(f.txtImportoTotale.Text(), "€ 0,00") << "the empty total in the same format as any other";
    f.txtImporto[1].SetText("");
    // UserType goes through the key handling, where the comma is turned into a point; SetText,
    // used elsewhere in this test, puts the text in as given.
    f.txtImporto[1].UserType("2,5");
    EXPECT_EQ(f.txtImporto[1].Text(), "2.5") << "a typed comma is a point while typing";
    lascia(1);
    EXPECT_EQ(f.txtImporto[1].Text(), "2,50");
    // Leaving a second time must accept the box's own formatted text, 2,50, and not change it
    // again.
    lascia(1);
    EXPECT_EQ(f.txtImporto[1].Text(), "2,50");
    EXPECT_EQ(f.txtImportoTotale.Text(), "€ 2,50");
    // Taken before the refused stake so that exactly one new message can be required.
    std::size_t prima = Messaggi().size();
    f.txtImporto[2].SetText("0,03");
    lascia(2);
    ASSERT_EQ(Messaggi().size(), prima + 1);
    EXPECT_EQ(Messaggi().back(), "L'importo deve essere arrotondato ai 5 centesimi!");
    f.txtImporto[2].SetText("0,05");
    lascia(2);
    EXPECT_EQ(f.txtImporto[2].Text(), "0,05");
    f.txtImporto[3].SetText("0");
    // A zero stake is blanked instead of being formatted as 0,00, so it counts as no stake.
    lascia(3);
    EXPECT_EQ(f.txtImporto[3].Text(), "");

    // A stake past what money holds: the total stops at the largest amount instead of
    // wrapping round to a negative one, and leaving the box refuses the stake.
    const std::string enorme(25, '9');
    Script("type frmGiocate.txtImporto(4) \"" + enorme + "\"\n");
    // Read before the box is left, since the total is already updated while typing.
    EXPECT_EQ(f.txtImportoTotale.Text(), "€ 922.337.203.685.478,00");
    prima = Messaggi().size();
    Script("leave frmGiocate.txtImporto(4)\n");
    ASSERT_EQ(Messaggi().size(), prima + 1);
    EXPECT_EQ(Messaggi().back(), "L'importo deve essere arrotondato ai 5 centesimi!");
    EXPECT_EQ(f.txtImporto[4].Text(), enorme) << "the stake as typed, for the user to mend";
    // More digits than a double holds read as the same largest stake, not as an error.
    const std::string uscita = Script("type frmGiocate.txtImporto(5) \"" + std::string(320, '9') + "\"\n");
    EXPECT_EQ(uscita.find("error"), std::string::npos) << uscita;
    // Box 4 still holds its own huge stake, so this is also the sum of two largest amounts, and it
    // must stay at the limit.
    EXPECT_EQ(f.txtImportoTotale.Text(), "€ 922.337.203.685.478,00");
}

TEST_F(Giocate, BothWindowsAreRegisteredForTheMenu) {
    // The single registration call in SetUp has to provide both names.
    EXPECT_TRUE(ui::app().HasForm("frmGiocate"));
    EXPECT_TRUE(ui::app().HasForm("frmGiocate10eLotto"));
}

} // namespace

namespace {

TEST_F(Giocate, RangeDialogAcceptsOnlyRangesInsideTheList) {
    auto& f = F();
    Importi({{1, "1"}});
    Ruote({1});
    for (const char* n : {"1", "2", "3"}) {
        Numeri({n});
        f.cmdAggiungi.UserClick();
    }
    struct Caso { const char *dalla, *alla; bool accettato; const char* fuoco; };
    // There are three rows. 3-2 and 1-0 both run backwards and put the focus on the first box, as
    // does a start of 0; only 1-4, whose start is good, puts it on the last box. 2-2 shows that
    // one row is a valid range.
    const Caso casi[] = {{"1", "3", true, ""},      {"2", "2", true, ""},          {"3", "2", false, "txtDalla"},
                         {"0", "2", false, "txtDalla"}, {"1", "0", false, "txtDalla"}, {"1", "4", false, "txtAlla"}};
    for (const Caso& c : casi) {
        std::string fuoco;
        // Runs while the dialog is open, inside the click on the print button further down, so it
        // must be set before that click. It writes to variables of the current loop round, which
        // outlive the click.
        platform.OnModal([&](ui::Form& d) {
            EXPECT_EQ(d.FindControl("txtAlla")->Caption(), "3") << "proposes the whole list";
            d.FindControl("txtDalla")->UserSet(c.dalla);
            d.FindControl("txtAlla")->UserSet(c.alla);
            d.FindControl("cmdOk")->UserClick();
            // An accepted range unloads the dialog, after which its focus can no longer be read. A
            // refused one leaves it open, so the focus is noted and Esci closes it; otherwise the
            // modal call would not end.
            if (d.Loaded()) {
                fuoco = d.ActiveControl() ? d.ActiveControl()->Name() : "";
                d.FindControl("cmdEsci")->UserClick();
            }
        });
        std::size_t stampati = platform.Documents().size();
        platform.AnswerPrinter(1);
        f.cmdStampaBollette.UserClick();
        EXPECT_EQ(platform.Documents().size(), stampati + (c.accettato ? 1 : 0)) << c.dalla << "-" << c.alla;
        EXPECT_EQ(fuoco, c.fuoco) << c.dalla << "-" << c.alla;
        if (c.accettato) {
            // One page for each slip: 1-3 gives 3 - 1 + 1 = 3 pages, 2-2 gives one.
            EXPECT_EQ(static_cast<int>(platform.Documents().back().Pages.size()), std::stoi(c.alla) - std::stoi(c.dalla) + 1);
        }
    }
}

// The Lotto and 10eLotto bet windows end under what they show: no empty band under the list
// while no detail is shown; a double-clicked row shows its detail whole, and "Esci" gives the
// band back.
TEST_F(Giocate, TheBetWindowsEndUnderTheirListOrTheDetailShown) {
    // Measures the free space between the lowest visible control and the bottom of the window's
    // inner area. Controls inside a container are left out because their Top counts from the
    // container, not from the window. A negative result means that something is cut off.
    auto margine = [](const ui::Form& f) {
        int fondo = 0;
        for (const ui::Control* c : f.Controls())
            if (!c->Container() && c->Visible()) fondo = std::max(fondo, c->Top() + c->Height());
        return f.ScaleHeight() - fondo;
    };
    for (const char* nome : {"frmGiocate", "frmGiocate10eLotto"}) {
        SCOPED_TRACE(nome);
        const std::string w = nome;
        // The Lotto window refuses a bet without a wheel and a stake, so these are set for it; the
        // other window adds its bet with the number alone.
        const std::string giocata =
            w == "frmGiocate" ? "set frmGiocate.chkRuota(1) 1\nset frmGiocate.txtImporto(1) 1\n" : "";
        Script("open " + w + "\nset " + w + ".txtEstratto(1) 5\n" + giocata + "click " + w + ".cmdAggiungi\n");
        const ui::Form& f = *ui::app().FindLoaded(nome);
        // This reference and the one to the form stay in use across the next scripts, which must
        // therefore not close the window.
        const ui::Control& dettaglio = *f.FindControl("fraDettaglio");
        EXPECT_FALSE(dettaglio.Visible());
        EXPECT_GE(margine(f), 0);
        EXPECT_LE(margine(f), 240) << "an empty band under the list";
        Script("set " + w + ".ListView1 #1\ndblclick " + w + ".ListView1\n");
        ASSERT_TRUE(dettaglio.Visible());
        // Holds only if the detail is the lowest visible control, so the free space measured next
        // is the space under the detail.
        EXPECT_EQ(dettaglio.Top() + dettaglio.Height() + margine(f), f.ScaleHeight());
        EXPECT_GE(margine(f), 0) << "the detail is cut";
        EXPECT_LE(margine(f), 240);
        // Hiding the detail must shrink the window again: if it kept its height, the space under
        // the list would exceed 240.
        Script("click " + w + ".cmdEsci\n");
        EXPECT_FALSE(dettaglio.Visible());
        EXPECT_LE(margine(f), 240);
    }
}

} // namespace
