// The 10eLotto bet window: bets of up to ten numbers and one stake, kept in *.gi1 files
// and printed on slip D (one bet) or G (five panels).
#include "ArchiviProva.h"
#include "SchedinaProva.h"

#include "bets/wagers/GiocaNumeri.h"
#include "bets/wagers/RecordGiocata.h"
#include "bets/Windows.h"
#include "bets/wagers/frmGiocate10eLotto.h"
#include "common/clsIni.h"
#include "script/Runner.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "support/ColonneLista.h"

#include <sstream>

namespace {

using bets::frmGiocate10eLotto;
using testsupport::ReadFile;
using testsupport::WriteFile;

// The window is driven either directly through F() or by script text through Script; both work on
// the same platform and folder, so a test can mix them.
class Giocate10 : public prova::Stampa {
protected:
    void SetUp() override {
        Stampa::SetUp();
        bets::RegisterBetsWindows();
        std::filesystem::create_directories(dir / "Giocate");
    }
    std::string Script(const std::string& righe) {
        return prova::EseguiScript(platform, dir.path(), righe);
    }
    // Looked up on each call and not kept, because a test may unload the window and go on with it
    // afterwards.
    frmGiocate10eLotto& F() { return ui::form<frmGiocate10eLotto>(); }
    // All ten boxes are written, so those past the given numbers are emptied. The option picks the
    // stake: 0 is none, 1 is 1,00, 2 is 1,50 and 3 is 2,00.
    void Aggiungi(std::vector<std::string> numeri, int opzione) {
        for (int i = 1; i <= 10; ++i) F().txtEstratto[i].SetText(i <= int(numeri.size()) ? numeri[i - 1] : "");
        F().optImporto[opzione].SetValue(true);
        F().cmdAggiungi.UserClick();
    }
};

TEST_F(Giocate10, NumberChecks) {
    struct Caso { std::vector<std::string> numeri; std::string messaggio; };
    // The 91 is what gets the second case refused, as the last case shows that a 0 is let through.
    // Zeros and blanks are dropped there and the rest is sorted, leaving 5, 12 and 90.
    const Caso casi[] = {
        {{}, "Inserire almeno 1 numero !"},
        {{"5", "91", "0"}, "Numero non permesso!"},
        {{"7", "8", "7"}, "Non è possibile inserire numeri uguali !"},
        {{"12", "0", "5", "", "90"}, ""},
    };
    for (const Caso& c : casi) {
        std::size_t prima = Messaggi().size();
        Aggiungi(c.numeri, 1);
        auto m = Messaggi();
        if (c.messaggio.empty()) {
            EXPECT_EQ(m.size(), prima);
        } else {
            ASSERT_EQ(m.size(), prima + 1);
            EXPECT_EQ(m.back(), c.messaggio);
        }
    }
    // The refused bets left no row behind.
    ASSERT_EQ(F().ListView1.Count(), 1);
    EXPECT_EQ(testsupport::Cella(F().ListView1, 1, "Numeri"), " 5.12.90");
    EXPECT_EQ(testsupport::Cella(F().ListView1, 1, "Importo"), "1,00");
    // Box 1 was typed as 12, so adding a bet also writes the sorted numbers back to the boxes.
    EXPECT_EQ(F().txtEstratto[1].Text(), "5");
    platform.AnswerMsgBox(ui::vbNo);
}

TEST_F(Giocate10, FileRoundTripAndDamagedFile) {
    Aggiungi({"90", "7"}, 2);
    Aggiungi({"3"}, 0);
    Aggiungi({"1", "2"}, 6);
    F().cmdSalva.UserClick();
    std::string bytes = ReadFile(dir / "Giocate/Default.gi1");
    // Three records of 15 bytes: ten for the numbers, one byte each, and five for the stake as
    // text.
    ASSERT_EQ(bytes.size(), 45u);
    // 90 and 7 are stored sorted, as bytes 7 and 0x5A, with zeros up to ten. The literal is split
    // because \0 followed by the 1 of the stake would be read as one octal escape, and the length
    // is given because the string would otherwise end at the first zero byte.
    EXPECT_EQ(bytes.substr(0, 15), std::string("\x07\x5A\0\0\0\0\0\0\0\0" "1,50 ", 15));
    // Bytes 25 to 29 are the stake of the second record, the bet added with option 0.
    EXPECT_EQ(bytes.substr(25, 5), "     ") << "no stake is five blanks";
    ASSERT_TRUE(F().Unload());
    // Using F() after the unload brings the list back from the file, so the stake now carries the
    // blank that pads it to five characters.
    EXPECT_EQ(testsupport::Cella(F().ListView1, 1, "Importo"), "1,50 ");
    EXPECT_EQ(F().ListView1.Item(3).Text(), "3");

    // 16 bytes are no whole number of 15-byte records, so the file is refused: the list ends up
    // empty and the file keeps its bytes.
    WriteFile(dir / "Giocate/Rotto.gi1", std::string(16, '\1'));
    platform.AnswerOpen((dir / "Giocate/Rotto.gi1").string());
    F().cmdApri.UserClick();
    EXPECT_EQ(F().ListView1.Count(), 0);
    EXPECT_EQ(ReadFile(dir / "Giocate/Rotto.gi1"), std::string(16, '\1'));
    EXPECT_NE(Messaggi().back().find("non è valido"), std::string::npos);

    // Emptying a named list leaves a file of 0 bytes; deleting it removes the file.
    platform.AnswerOpen((dir / "Giocate/Default.gi1").string());
    F().cmdApri.UserClick();
    platform.AnswerMsgBox(ui::vbYes);
    F().cmdAzzeraElenco.UserClick();
    EXPECT_EQ(ReadFile(dir / "Giocate/Default.gi1"), "");
    EXPECT_EQ(Messaggi().back(),
              "Confermi l'azzeramento dell'elenco del file " + (dir / "Giocate/Default.gi1").string() + "?");
    platform.AnswerMsgBox(ui::vbYes);
    F().cmdCancellaElenco.UserClick();
    EXPECT_FALSE(std::filesystem::exists(dir / "Giocate/Default.gi1"));
    // With its file deleted, the list goes back to a placeholder path.
    EXPECT_TRUE(bets::EPercorsoSegnaposto(F().Percorso()));
}

TEST_F(Giocate10, RangesOnLayoutG) {
    for (int i = 1; i <= 7; ++i) Aggiungi({std::to_string(i)}, 1);
    auto& f = F();
    f.cboSchedina.SetListIndex(1);
    // OK is clicked on the range as the dialog proposes it, which covers the whole list.
    platform.OnModal([](ui::Form& d) {
        auto* ok = d.FindControl("cmdOk");
        ok->UserClick();
    });
    platform.AnswerPrinter(1);
    f.cmdStampaBollette.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& doc = platform.Documents()[0];
    ASSERT_EQ(doc.Pages.size(), 2u);
    // Five bets with their 1-euro box on the first slip, two on the second.
    EXPECT_EQ(Punti(doc.Pages[0]).size(), 10u);
    // Each bet marks one number and one amount box: 5 x 2 = 10 dots on the first slip, 2 x 2 = 4
    // here.
    EXPECT_EQ(Punti(doc.Pages[1]).size(), 4u);

    // Different stakes: one notice, numbers only.
    Aggiungi({"8"}, 3);
    platform.OnModal([](ui::Form& d) { d.FindControl("cmdOk")->UserClick(); });
    platform.AnswerPrinter(1);
    std::size_t prima = Messaggi().size();
    f.cmdStampaBollette.UserClick();
    auto m = Messaggi();
    ASSERT_EQ(m.size(), prima + 1);
    EXPECT_NE(m.back().find("Gli importi delle singole giocate sono differenti"), std::string::npos);
    // The eighth bet stakes 2,00 and the others 1,00, so the amount boxes stay empty and the first
    // slip has just its five number dots.
    EXPECT_EQ(Punti(platform.Documents().back().Pages[0]).size(), 5u);
    platform.AnswerMsgBox(ui::vbNo);
}

// The list's total box sums the stakes of its rows, as the Lotto window's does, from the list
// the window opens with as rows are added.
TEST_F(Giocate10, TheTotalBoxSumsTheListsStakes) {
    const std::string totale = "dump frmGiocate10eLotto.lblTotaleGiocate caption\n";
    // Each dump ends with its own line break, so the command after it starts a new line of the
    // script.
    const std::string out = Script("open frmGiocate10eLotto\n" + totale + R"(set frmGiocate10eLotto.txtEstratto(1) 7
set frmGiocate10eLotto.optImporto(3) 1
click frmGiocate10eLotto.cmdAggiungi
)" + totale + R"(set frmGiocate10eLotto.txtEstratto(2) 8
set frmGiocate10eLotto.optImporto(2) 1
click frmGiocate10eLotto.cmdAggiungi
set frmGiocate10eLotto.optImporto(0) 1
click frmGiocate10eLotto.cmdAggiungi
)" + totale);
    // Option 3 brings the total to 2,00 and option 2 adds 1,50. The third bet has no stake and
    // leaves it at 3,50.
    EXPECT_EQ(out, "€ 0,00\nTot. € 2,00\nTot. € 3,50\n");
}

TEST_F(Giocate10, HandOverAndScenario) {
    std::vector<int> numeri = {10, 20};
    bets::GiocaNumeri10eLotto(numeri);
    EXPECT_TRUE(F().Visible());
    EXPECT_EQ(F().txtEstratto[2].Text(), "20");
    const std::string file = (dir / "Giocate/Mie.gi1").string();
    // The first cmdNuovo leaves the handed-over numbers and the chosen stake in place, as the bet
    // added right after it shows. The second one finds an unsaved row, so the answers queued
    // before it accept the saving and name the file, which is then opened again.
    std::string out = Script(R"(set frmGiocate10eLotto.optImporto(2) 1
click frmGiocate10eLotto.cmdNuovo
click frmGiocate10eLotto.cmdAggiungi
answer msgbox yes
answer save )" + file + R"(
click frmGiocate10eLotto.cmdNuovo
answer open )" + file + R"(
click frmGiocate10eLotto.cmdApri
dump frmGiocate10eLotto.ListView1
answer printer 1
click frmGiocate10eLotto.cmdStampa
)");
    // The blank after 1,50 is the padding of the file record, so this row was read back from the
    // file.
    EXPECT_NE(out.find("1\t10.20\t1,50 "), std::string::npos) << out;
    ASSERT_EQ(platform.Documents().size(), 1u);
    // Two numbers and amount box 2, on slip D.
    EXPECT_EQ(Punti(platform.Documents()[0].Pages[0]).size(), 3u);
}

} // namespace

namespace {

TEST_F(Giocate10, DetailFramePrintsTheRowShown) {
    Aggiungi({"12", "5", "90"}, 2);
    auto& f = F();
    f.ListView1.SetSelectedIndex(1);
    f.ListView1.UserDblClick();
    EXPECT_TRUE(f.fraDettaglio.Visible());
    EXPECT_EQ(f.lblImporto.Caption(), "1,50");
    // The row and stake the window wrote, whatever the labels say.
    f.lblImporto.SetCaption("9,00");
    f.lblIndex.SetCaption("9");
    platform.AnswerPrinter(1);
    f.cmdStampaBollettainArchivio.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    // Had the changed labels been used, row 9 would not exist in this list of one bet.
    EXPECT_EQ(Punti(platform.Documents()[0].Pages[0]).size(), 4u) << "three numbers and amount box 2";
    // A list emptied under the detail prints the stake shown and nothing else.
    platform.AnswerMsgBox(ui::vbNo);
    f.cmdNuovo.UserClick();
    platform.AnswerPrinter(1);
    f.cmdStampaBollettainArchivio.UserClick();
    ASSERT_EQ(platform.Documents().size(), 2u);
    // The single dot is the amount box, since the row that held the numbers is gone.
    EXPECT_EQ(Punti(platform.Documents()[1].Pages[0]).size(), 1u);
    // Number boxes keep digits only.
    f.txtEstratto[4].SetText("");
    // The letter, the minus and the comma are dropped as they are typed, which leaves 4 and 7.
    f.txtEstratto[4].UserType("4a-,7");
    EXPECT_EQ(f.txtEstratto[4].Text(), "47");
}

} // namespace
