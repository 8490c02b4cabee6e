// The SuperEnalotto draw input window driven as the scenario runner drives it.
#include "ArchiviProva.h"

#include "archive/maintenance/InputEstrazioni.h"
#include "archive/Windows.h"
#include "archive/maintenance/frmInputEstrazioniSuperEnalotto.h"
#include "common/Windows.h"
#include "script/Runner.h"

#include <sstream>

using testsupport::ReadFile;
using archive::TokenTestoSuper;

namespace {

// Enters, refuses and corrects SuperEnalotto draws through the input window, and checks the
// archive byte by byte after each save. SetUp stores two draws at the end of 2023, so a new draw
// falls across the change of year. A script goes through Nuova or Correggi, fills the boxes by
// paste or by hand, and ends with Memorizza; answers to message boxes are queued before the click
// that raises them. The window keeps its entry between two Esegui calls, which lets a test look at
// the archive halfway.
class InputSuper : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        common::RegisterCommonWindows();
        archive::RegisterArchiveWindows();
        // Set after the base SetUp and before any window opens, so the windows find SuperEnalotto
        // as the current game.
        common::ctx().GiocoCorrente = common::GiocoSuperEnalotto;
        // Saturday 30 December, the last draw of its year.
        SuperEnalotto({prova::Super("28/12/2023", {1, 2, 3, 4, 5, 6}, 7, 8, 150),
                       prova::Super("30/12/2023", {11, 12, 13, 14, 15, 16}, 17, 0, 151)});
    }
    std::string Esegui(const std::string& testo) {
        platform.ClearEvents();
        script::Runner runner(platform, dir.path());
        std::istringstream in(testo);
        std::ostringstream out;
        EXPECT_EQ(runner.Run(in, out), 0) << out.str();
        return out.str();
    }
    // The whole archive as bytes, 20 a draw: number, 8 of date, six numbers, jolly, superstar, two
    // weekday digits and the spare byte. The offsets in the tests follow from this: draw 3 starts
    // at 40.
    std::string Archivio() { return ReadFile(dir / "Archivi/SuperEnalotto.ind"); }
};

TEST(TokenTestoSuper, TwoDigitsAtMost) {
    // A run of digits is cut in pairs from the left, so 01020304 gives four tokens. Tokens stop at
    // eight, the count of the boxes, and the 99 is dropped.
    EXPECT_EQ(TokenTestoSuper("01020304 5 6 77 8 99"),
              (std::vector<std::string>{"01", "02", "03", "04", "5", "6", "77", "8"}));
    EXPECT_EQ(TokenTestoSuper("123"), (std::vector<std::string>{"12", "3"}));
}

TEST_F(InputSuper, NewDrawPastedAsTwoDigitGroupsAndStored) {
    const std::string proposta = Esegui(R"(open frmInputEstrazioniSuperEnalotto
click frmInputEstrazioniSuperEnalotto.cmdNuova
dump frmInputEstrazioniSuperEnalotto.txtGiorno
dump frmInputEstrazioniSuperEnalotto.lblNumeroAnnoEstraz caption
set frmInputEstrazioniSuperEnalotto.Text1 "0509213344901099"
click frmInputEstrazioniSuperEnalotto.cmdInserisci
dump frmInputEstrazioniSuperEnalotto.txtEstratto(7)
dump frmInputEstrazioniSuperEnalotto.txtEstratto(8)
dump messages
)");
    // The pasted run splits into 05 09 21 33 44 90 10 99. Box 7 takes the 10, while 99 is above
    // 90, so box 8 stays empty and the message reports a partial decoding.
    EXPECT_EQ(proposta, "02\n1\n10\n\n"
                        "MsgBox \"Valori incongruenti - Non è possibile decodificare  (tutto o in parte) il testo copiato !\" "
                        "\"16\" \"Errore\" -> 1\n");
    // The draw is stored with the number the window proposed, whatever its label shows.
    ui::form<archive::frmInputEstrazioniSuperEnalotto>().lblNumeroAnnoEstraz.SetCaption("9");
    // The empty superstar counts as the one missing number; the queued yes comes back as 6 and
    // lets the save go on.
    EXPECT_EQ(Esegui(R"(answer msgbox yes
click frmInputEstrazioniSuperEnalotto.cmdMemorizza
dump frmInputEstrazioniSuperEnalotto.cmdNuova enabled
dump messages
)"),
              "True\n"
              "MsgBox \"Manca 1 numero. Memorizzi ugualmente ?\" \"308\" \"Conferma\" -> 6\n");
    // 99 is no superstar: the box was emptied and the draw stored without one.
    EXPECT_EQ(Archivio().substr(40, 17), std::string("\x01" "02012024" "\x05\x09\x15\x21\x2c\x5a" "\x0a\x00", 17));
}

TEST_F(InputSuper, NewDrawDateStepsAroundTheYearAndTheWindowShowsTheStoredDraw) {
    // From the proposed 2 January one step back gives the 1st, still number 1. Two more steps stop
    // on 31 December, numbered 151 + 1 = 152, because the 30th is already stored. A step forward
    // returns to 1 January and number 1. All eight numbers are pasted, so the save asks nothing,
    // and the slider ends on draw 3.
    EXPECT_EQ(Esegui(R"(open frmInputEstrazioniSuperEnalotto
click frmInputEstrazioniSuperEnalotto.cmdNuova
click frmInputEstrazioniSuperEnalotto.cmdPrecedente
dump frmInputEstrazioniSuperEnalotto.txtGiorno
dump frmInputEstrazioniSuperEnalotto.lblNumeroAnnoEstraz caption
click frmInputEstrazioniSuperEnalotto.cmdPrecedente
click frmInputEstrazioniSuperEnalotto.cmdPrecedente
dump frmInputEstrazioniSuperEnalotto.txtGiorno
dump frmInputEstrazioniSuperEnalotto.lblNumeroAnnoEstraz caption
click frmInputEstrazioniSuperEnalotto.cmdSuccessiva
dump frmInputEstrazioniSuperEnalotto.txtGiorno
dump frmInputEstrazioniSuperEnalotto.lblNumeroAnnoEstraz caption
set frmInputEstrazioniSuperEnalotto.Text1 "0102030405060708"
click frmInputEstrazioniSuperEnalotto.cmdInserisci
click frmInputEstrazioniSuperEnalotto.cmdMemorizza
dump frmInputEstrazioniSuperEnalotto.txtGiorno
dump frmInputEstrazioniSuperEnalotto.txtEstratto(8)
dump frmInputEstrazioniSuperEnalotto.Slider1
dump messages
)"),
              "01\n1\n31\n152\n01\n1\n01\n8\n3\n");
}

TEST_F(InputSuper, QuestionsRefusalsAndTheStoredRecord) {
    std::string prima = Archivio();
    // The four answers are used up in order: yes to the missing number, no to the equal numbers,
    // then yes to saving at close and no to the missing number asked again.
    std::string out = Esegui(R"(open frmInputEstrazioniSuperEnalotto
click frmInputEstrazioniSuperEnalotto.cmdNuova
set frmInputEstrazioniSuperEnalotto.Text1 "5 9 21 33 44 90 9"
click frmInputEstrazioniSuperEnalotto.cmdInserisci
answer msgbox yes
answer msgbox no
click frmInputEstrazioniSuperEnalotto.cmdMemorizza
answer msgbox yes
answer msgbox no
close frmInputEstrazioniSuperEnalotto
dump forms
dump messages
)");
    // No superstar: one missing; the jolly equals a number: a second question; No keeps
    // the entry, and so does a close whose save stops at the same question.
    EXPECT_NE(out.find("frmInputEstrazioniSuperEnalotto shown"), std::string::npos) << out;
    EXPECT_NE(out.find("MsgBox \"Manca 1 numero. Memorizzi ugualmente ?\" \"308\" \"Conferma\" -> 6\n"
                       "MsgBox \"Ci sono numeri uguali. Memorizzi ugualmente ? \" \"308\" \"Conferma\" -> 7\n"
                       "MsgBox \"Salvare i dati prima di chiudere?\" \"35\" \"Input estrazioni\" -> 6\n"
                       "MsgBox \"Manca 1 numero. Memorizzi ugualmente ?\" \"308\" \"Conferma\" -> 7\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(Archivio(), prima);

    // The entry is still in the open window, so both questions come once more and two yes answers
    // store it.
    Esegui("answer msgbox yes\nanswer msgbox yes\nclick frmInputEstrazioniSuperEnalotto.cmdMemorizza\n");
    std::string archivio = Archivio();
    ASSERT_EQ(archivio.size(), 3u * 20);
    // Tuesday 2 January 2024, number 1; weekdays "3" scheduled and "3" of the date; byte 19 is 0.
    EXPECT_EQ(archivio.substr(40), std::string("\x01" "02012024" "\x05\x09\x15\x21\x2c\x5a" "\x09\x00" "33\x00", 20));
}

TEST_F(InputSuper, SaveRefusesANumberOutOfRangeOrADateAfterToday) {
    const std::string fuoriIntervallo = "MsgBox \"inserisci un numero tra 1 e 90 !\" \"48\"";
    struct Caso {
        int casella;
        const char* valore;
    };
    // A number, the jolly and the superstar.
    const Caso casi[] = {{6, "91"}, {7, "95"}, {8, "99"}};
    // Nothing in the loop may change the archive, so one copy taken here serves for the three
    // cases.
    const std::string prima = Archivio();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.casella);
        std::string box = "frmInputEstrazioniSuperEnalotto.txtEstratto(" + std::to_string(c.casella) + ")";
        // The paste is a complete valid draw, so the box changed afterwards is the one reason for
        // a refusal. Closing with no throws the entry away before the next case opens the window.
        std::string out = Esegui("open frmInputEstrazioniSuperEnalotto\n"
                                 "click frmInputEstrazioniSuperEnalotto.cmdNuova\n"
                                 "set frmInputEstrazioniSuperEnalotto.Text1 \"05 09 21 33 44 80 07 12\"\n"
                                 "click frmInputEstrazioniSuperEnalotto.cmdInserisci\n"
                                 "set " + box + " " + c.valore + "\n"
                                 "click frmInputEstrazioniSuperEnalotto.cmdMemorizza\n"
                                 "dump " + box + "\ndump messages\n"
                                 "answer msgbox no\nclose frmInputEstrazioniSuperEnalotto\n");
        // The box refuses the number as the click on "Memorizza" leaves it: nothing is saved.
        EXPECT_EQ(out.rfind("ignored: click frmInputEstrazioniSuperEnalotto.cmdMemorizza\n" + std::string(c.valore) +
                                "\n" + fuoriIntervallo,
                            0),
                  0u)
            << out;
        EXPECT_EQ(Archivio(), prima);
    }

    // Today is Saturday 12 December 2026; the new draw is proposed for Friday 11.
    SuperEnalotto({prova::Super("08/12/2026", {1, 2, 3, 4, 5, 6}, 7, 8, 147),
                   prova::Super("10/12/2026", {1, 2, 3, 4, 5, 6}, 7, 8, 148)});
    const std::string due = Archivio();
    // Two steps from the 11th reach the 13th, which is refused; one step back gives the 12th,
    // today, which is accepted. The second dump adds nothing, because a dump lists the messages
    // shown since the one before.
    EXPECT_EQ(Esegui(R"(open frmInputEstrazioniSuperEnalotto
click frmInputEstrazioniSuperEnalotto.cmdNuova
set frmInputEstrazioniSuperEnalotto.Text1 "05 09 21 33 44 80 07 12"
click frmInputEstrazioniSuperEnalotto.cmdInserisci
click frmInputEstrazioniSuperEnalotto.cmdSuccessiva
click frmInputEstrazioniSuperEnalotto.cmdSuccessiva
click frmInputEstrazioniSuperEnalotto.cmdMemorizza
dump messages
click frmInputEstrazioniSuperEnalotto.cmdPrecedente
click frmInputEstrazioniSuperEnalotto.cmdMemorizza
dump messages
)"),
              "MsgBox \"La data dell'estrazione è successiva alla data di oggi !\" \"48\" \"Input estrazioni\" -> 1\n");
    ASSERT_EQ(Archivio().size(), 3u * 20);
    EXPECT_EQ(Archivio().substr(0, 2 * 20), due);
    EXPECT_EQ(Archivio().substr(2 * 20 + 1, 8), "12122026");
}

TEST_F(InputSuper, CorrectionKeepsUntouchedBytesAndItsYear) {
    // A stored draw whose spare byte and superstar are not what the window would write.
    auto r = prova::Super("30/12/2023", {11, 12, 0, 14, 15, 16}, 17, 95, 151);
    // A marker that no box shows, so a record rebuilt from the boxes would lose it.
    r.Riserva = 'R';
    SuperEnalotto({prova::Super("28/12/2023", {1, 2, 3, 4, 5, 6}, 7, 8, 150), r});
    // Two steps take 30/12/2023 to 01/01/2024. The yes answers the question about the missing
    // third number, and the save is then refused for the year.
    std::string out = Esegui(R"(open frmInputEstrazioniSuperEnalotto
dump frmInputEstrazioniSuperEnalotto.txtEstratto(4)
click frmInputEstrazioniSuperEnalotto.cmdCorreggi
set frmInputEstrazioniSuperEnalotto.txtEstratto(1) 21
click frmInputEstrazioniSuperEnalotto.cmdSuccessiva
click frmInputEstrazioniSuperEnalotto.cmdSuccessiva
answer msgbox yes
click frmInputEstrazioniSuperEnalotto.cmdMemorizza
dump messages
)");
    // The third number is missing, so the boxes after it show 0; the date left the year.
    EXPECT_EQ(out.rfind("0\n", 0), 0u) << out;
    EXPECT_NE(out.find("La data corretta deve restare nell'anno 2023"), std::string::npos) << out;
    // A refused correction leaves the record as it was, the new first number included.
    EXPECT_EQ(Archivio().substr(20), std::string(reinterpret_cast<const char*>(&r), 20));

    // Back on 30/12/2023, still in the same correction and with 21 in the first box.
    Esegui(R"(click frmInputEstrazioniSuperEnalotto.cmdPrecedente
click frmInputEstrazioniSuperEnalotto.cmdPrecedente
answer msgbox yes
click frmInputEstrazioniSuperEnalotto.cmdMemorizza
)");
    std::string corretta = Archivio().substr(20);
    EXPECT_EQ(corretta.substr(1, 8), "30122023");
    EXPECT_EQ(static_cast<unsigned char>(corretta[9]), 21u);
    // The numbers after the missing one, the superstar 95 and the spare byte are as they were.
    EXPECT_EQ(corretta.substr(10, 10), std::string(reinterpret_cast<const char*>(&r) + 10, 10));
}

} // namespace
