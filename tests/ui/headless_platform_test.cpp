/*
 * Runs the UI against the fixture's platform, where no one is there to press a button. A test
 * queues an answer first, then makes the call that asks for it, and afterwards reads back what the
 * platform recorded. Printing follows the same pattern: operations gathered by the printer become
 * a document, kept page by page, once it is ended or a window is printed. The two plain tests need
 * no platform, since they check functions of their argument alone.
 */
#include "UiFixture.h"

#include "ui/Constants.h"
#include "ui/Form.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

using namespace ui;

namespace {

using HeadlessPlatformTest = UiFixture;

TEST_F(HeadlessPlatformTest, MessageBoxesAreAnsweredAsScriptedAndRecorded) {
    platform.AnswerMsgBox(vbNo);
    EXPECT_EQ(MsgBox("Sovrascrivere il file?", vbYesNo + vbQuestion, "Attenzione"), vbNo);
    EXPECT_EQ(MsgBox("Fatto"), vbOK); // unscripted: the default button
    auto boxes = platform.EventsOf("MsgBox");
    ASSERT_EQ(boxes.size(), 2u);
    // Arguments and answer are recorded as text: vbYesNo (4) plus vbQuestion (32) reads "36", and
    // vbNo reads "7".
    EXPECT_EQ(boxes[0].args, (std::vector<std::string>{"Sovrascrivere il file?", "36", "Attenzione"}));
    EXPECT_EQ(boxes[0].answer, "7");
    EXPECT_EQ(boxes[1].args[2], "Quintara11"); // no title: the program's
}

// The default is a position in the button set, not a fixed answer: the third button is vbIgnore in
// one set and vbCancel in another. An icon added to the style must not shift it.
TEST(DefaultAnswer, EnterPressesTheDefaultButtonOfEachSet) {
    struct Case {
        int style, answer;
    } cases[] = {
        {vbOKOnly, vbOK},
        {vbOKCancel + vbDefaultButton2, vbCancel},
        {vbAbortRetryIgnore + vbDefaultButton3, vbIgnore},
        {vbYesNoCancel, vbYes},
        {vbYesNoCancel + vbDefaultButton3, vbCancel},
        {vbYesNo + vbDefaultButton2 + vbCritical, vbNo},
        {vbRetryCancel, vbRetry},
        {vbOKOnly + vbDefaultButton2, vbOK}, // no second button: the first
    };
    for (auto& c : cases) EXPECT_EQ(DefaultAnswer(c.style), c.answer) << c.style;
}

TEST_F(HeadlessPlatformTest, DialogsAnswerScriptedPathsAndCancel) {
    FileDialogRequest r{"Salva risultati su file", "File di testo (*.Txt)|*.Txt", 1, "", "Ritardi BA.Txt", "", 0};
    platform.AnswerSave("/tmp/x.Txt");
    EXPECT_EQ(platform.ShowSave(r), "/tmp/x.Txt");
    // The answer served one call only, and the file name proposed in the request is not returned
    // in its place.
    EXPECT_EQ(platform.ShowSave(r), ""); // unscripted: cancelled
    Color c = 255;
    // The colour is passed in and out through c, so a cancelled dialog must leave the 255
    // untouched.
    EXPECT_FALSE(platform.ShowColor(c));
    EXPECT_EQ(c, 255u);
    platform.AnswerColor(10276301);
    EXPECT_TRUE(platform.ShowColor(c));
    EXPECT_EQ(c, 10276301u);
    EXPECT_EQ(platform.EventsOf("ShowSave")[0].args[2], "Ritardi BA.Txt");
}

TEST(SafeUrl, OnlyWebAndMailAddressesWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://www.example.it/aggiornamenti", true},
        {"http://example.it", true},
        {"mailto:info@example.it", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"https://user@host.it", false},
        {"mailto:nobody", false},
        {"https://example.it/a b", false},
        {"https://example.it/\"; rm -rf ~", false},
    };
    for (auto& c : cases) EXPECT_EQ(SafeUrl(c.url), c.ok) << c.url;
}

TEST_F(HeadlessPlatformTest, TwoPageDocumentIsRecordedWithItsOperations) {
    Printer& p = ThePrinter();
    p.Font.Name = "Arial";
    p.Font.Size = 10;
    p.CurrentX = 1440;
    p.CurrentY = 720;
    p.Print("Ritardi");
    p.Line(1440, 1200, 10000, 1200);
    p.NewPage();
    // BF draws a filled box, dumped as "box" with the colour as its fill; vbBlack is 0.
    p.Line(100, 100, 500, 400, vbBlack, LineBox::BF);
    p.NewPage();
    p.EndDoc(); // the trailing empty page is not printed
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& doc = platform.Documents()[0];
    ASSERT_EQ(doc.Pages.size(), 2u);
    std::string dump = Dump(doc);
    EXPECT_NE(dump.find("text 1440 720 \"Ritardi\" font=\"Arial\" 10"), std::string::npos) << dump;
    EXPECT_NE(dump.find("line 1440 1200 10000 1200"), std::string::npos) << dump;
    EXPECT_NE(dump.find("box 100 100 500 400 fill=0"), std::string::npos) << dump;
}

TEST_F(HeadlessPlatformTest, PrintingAWindowPrintsItsImage) {
    Form& f = app().Adopt(std::make_unique<Form>("frmProva"));
    f.Move(0, 0, 3000, 1500);
    f.Load();
    PrintForm(f);
    ASSERT_EQ(platform.Documents().size(), 1u);
    const auto& ops = platform.Documents()[0].Pages.at(0).Ops;
    ASSERT_EQ(ops.size(), 1u);
    auto* pic = std::get_if<PictureOp>(&ops[0]);
    ASSERT_NE(pic, nullptr);
    // 3000 twips at 15 to the pixel make 200 pixels.
    EXPECT_EQ(pic->Image->Width, 200);
}

} // namespace
