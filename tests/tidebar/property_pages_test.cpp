// The two property pages as a container's property sheet drives them, and the numbers
// they show and hand over in the system's format.
#include "TidebarFixture.h"

#include "tidebar/SystemNumbers.h"
#include "tidebar/ppGenerale.h"
#include "tidebar/ppTesto.h"

using namespace tidebar;

namespace {

// Adds to the shared fixture the two steps a container and a user take: opening a page on a
// selection, and filling its boxes by moving the focus.
class PropertyPages : public TidebarFixture {
protected:
    // Drives a page in the container's order: load it, hand it the selection, then announce the
    // selection, which is when the boxes take the first control's settings. The selection must be
    // in place before SelectionChanged.
    template <class Page>
    Page& OpenPage(std::vector<_TidebarCtl*> selection) {
        // The application takes ownership, so the reference stays usable after the return; the
        // cast holds because the object adopted was made as a Page.
        auto& page = static_cast<Page&>(ui::app().Adopt(std::make_unique<Page>()));
        page.Load();
        page.SelectedControls = std::move(selection);
        page.SelectionChanged();
        return page;
    }
    // The user goes into a box and types; going into the next box leaves it.
    static void Type(ui::TextBox& box, const std::string& text) {
        // Focus comes first because arriving here is what leaves the previous box and runs its
        // working out. The text typed here is worked out only when a later SetFocus moves on, so a
        // test must move the focus before it reads the results.
        box.SetFocus();
        box.SetText(text);
    }
};

// A comma goes before a point, wherever they stand: "1.234,5" gives "1.234.5" and keeps its first
// point. Only a text without a comma has its first point turned into one.
TEST(SystemNumbers, FormatNumSwapsTheFirstSeparator) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"12,5", "12.5"}, {"12.5", "12,5"}, {"1.234,5", "1.234.5"}, {"1,2,3", "1.2,3"},
                 {"100", "100"},   {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(ppGenerale::FormatNum(c.in), c.out) << c.in;
    EXPECT_EQ(ppGenerale::FormatNum(ppGenerale::FormatNum("0,5")), "0,5"); // one separator comes back
}

// TextNumber wants the whole text to be a number and gives an empty optional otherwise, so "12,5x"
// fails, while "1.234,5" reads as 1234.5 with its point as a thousands mark. LeadingNumber takes
// the point as decimal mark, keeps what it can read and falls back to 0.
TEST(SystemNumbers, TextAndNumbersInTheItalianFormat) {
    EXPECT_EQ(NumberText(0.5), "0,5");
    EXPECT_EQ(NumberText(12.5), "12,5");
    EXPECT_EQ(NumberText(100), "100");
    // Fifteen significant digits are kept.
    EXPECT_EQ(NumberText(1.0 / 3), "0,333333333333333");
    struct Case {
        const char* text;
        std::optional<double> number;
    } cases[] = {{"0,5", 0.5},       {" 12,5 ", 12.5}, {"1.234,5", 1234.5}, {"-3", -3.0},
                 {"1,5E3", 1500.0},  {"abc", {}},      {"", {}},             {"12,5x", {}},
                 {"1,2,3", {}}};
    for (const Case& c : cases) EXPECT_EQ(TextNumber(c.text), c.number) << c.text;
    EXPECT_EQ(LeadingNumber("12.5"), 12.5);
    EXPECT_EQ(LeadingNumber("12,5"), 12); // reading stops at the comma
    EXPECT_EQ(LeadingNumber("x"), 0);
}

TEST_F(PropertyPages, GeneraleLoadsAndAppliesOnlyTheFirstSelectedControl) {
    TidebarCtl& first = NewBar("ProgressBar1");
    TidebarCtl& second = NewBar("ProgressBar2");
    first.SetStyle(Gradient);
    first.SetDirezione(Destra_Alto);
    first.SetOrienta(Verticale);
    first.SetEndColor(0x123456);
    first.SetMax(50);
    first.SetValue(0.5);
    auto& page = OpenPage<ppGenerale>({&first, &second});
    EXPECT_EQ(page.cmbStyle.Text(), "Gradiente");
    EXPECT_TRUE(page.optDir[1].Value());
    EXPECT_TRUE(page.optOrienta[1].Value());
    EXPECT_EQ(page.lblEC.BackColor(), 0x123456u);
    EXPECT_EQ(page.txtMax.Text(), "50");
    EXPECT_EQ(page.txtValue.Text(), "0,5");
    // 0.5 in a range from 0 to 50 is 1 percent.
    EXPECT_EQ(page.txtPercentuale.Text(), "1");
    EXPECT_EQ(page.cmbEffect.Text(), "Normale");
    EXPECT_FALSE(page.cmbEffect.Enabled());
    // Filling the boxes from the control does not count as an edit.
    EXPECT_FALSE(page.Changed);

    page.cmbStyle.SetListIndex(0);
    page.optDir[0].SetValue(true);
    EXPECT_TRUE(page.Changed);
    page.ApplyChanges();
    EXPECT_EQ(first.Style(), Solid);
    EXPECT_EQ(first.Direzione(), Sinistra_Basso);
    EXPECT_EQ(first.Orienta(), Verticale);
    EXPECT_EQ(first.Value(), 0.5);
    EXPECT_EQ(second.Style(), Solid); // untouched: as placed
    // The Max tells the two bars apart: had the page reached the second, it would hold the first
    // one's 50.
    EXPECT_EQ(second.Max(), 100);
}

TEST_F(PropertyPages, ApplyingARangeFollowsTheControlsRules) {
    TidebarCtl& bar = NewBar();
    bar.SetMax(200);
    bar.SetMin(50);
    bar.SetMax(100);
    auto& page = OpenPage<ppGenerale>({&bar});
    page.txtMin.SetText("0");
    page.txtMax.SetText("20");
    page.txtValue.SetText("10");
    page.txtPercentuale.SetText("abc"); // no number: left as it was, the others still apply
    // Max goes over before Min, so 20 meets the old Min of 50 and is ignored. Value must follow
    // Min: 10 fits the new range of 0 to 100 but not the old one.
    page.ApplyChanges();
    EXPECT_EQ(bar.Min(), 0);    // accepted
    EXPECT_EQ(bar.Max(), 100);  // 20 was not above the Min of 50 in force then
    EXPECT_EQ(bar.Value(), 10);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PropertyPages, LeavingTheBoxesWorksOutValueAndPercentage) {
    TidebarCtl& bar = NewBar();
    auto& page = OpenPage<ppGenerale>({&bar});
    Type(page.txtMin, "0");
    Type(page.txtMax, "200");
    Type(page.txtPercentuale, "25");
    // Leaves the percentage box, which works out the value: 25 percent of 0 to 200 is 50.
    page.txtMin.SetFocus();
    EXPECT_EQ(page.txtValue.Text(), "50");

    Type(page.txtValue, "12,5");
    // Leaving the value box swaps its comma for a point and works out the percentage: 12.5 / 200 *
    // 100 = 6.25.
    page.txtMax.SetFocus();
    EXPECT_EQ(page.txtValue.Text(), "12.5");
    EXPECT_EQ(page.txtPercentuale.Text(), "6.25");
    page.ApplyChanges(); // each number goes over in the system's format again
    EXPECT_EQ(bar.Max(), 200);
    EXPECT_EQ(bar.Value(), 12.5);
    EXPECT_EQ(bar.Percentuale(), 6.25);

    // A range of no width has no percentage: the page keeps its own and does not fail.
    Type(page.txtMax, "0");
    Type(page.txtValue, "7");
    page.txtMin.SetFocus();
    EXPECT_EQ(page.txtPercentuale.Text(), "6.25");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PropertyPages, AColourSwatchTakesTheChosenColourOnly) {
    TidebarCtl& bar = NewBar();
    auto& page = OpenPage<ppGenerale>({&bar});
    // The answer is set before the click, because the dialog opens and returns within it.
    platform.AnswerColor(0x00FF00);
    page.lblSC.UserClick();
    EXPECT_EQ(page.lblSC.BackColor(), 0x00FF00u);
    EXPECT_TRUE(page.Changed);
    // Cleared by hand, so that a cancelled dialog that marked the page would show.
    page.Changed = false;
    platform.AnswerColor(-1); // cancelled
    page.lblSC.UserClick();
    EXPECT_EQ(page.lblSC.BackColor(), 0x00FF00u);
    EXPECT_FALSE(page.Changed);
    // The colour goes over even with Changed false: ApplyChanges does not depend on the flag.
    page.ApplyChanges();
    EXPECT_EQ(bar.StartColor(), 0x00FF00u);
}

TEST_F(PropertyPages, TestoShowsTheAlignmentAndMovesTheMarker) {
    TidebarCtl& bar = NewBar();
    bar.SetVerticalAlign(V_BOTTOM);
    bar.SetHorizontalAlign(H_RIGHT);
    auto& page = OpenPage<ppTesto>({&bar});
    // One button index stands for both alignments: bottom right is 10, centre left is 4.
    EXPECT_EQ(page.Alignment(), 10);
    EXPECT_TRUE(page.optTextAlign[10].Value());
    EXPECT_EQ(page.optTextAlign[10].Caption(), ppTesto::Marker);
    EXPECT_FALSE(page.Changed);

    page.optTextAlign[4].UserClick();
    EXPECT_EQ(page.optTextAlign[10].Caption(), "");
    EXPECT_EQ(page.optTextAlign[4].Caption(), ppTesto::Marker);
    EXPECT_TRUE(page.Changed);
    page.ApplyChanges();
    EXPECT_EQ(bar.VerticalAlign(), V_CENTER);
    EXPECT_EQ(bar.HorizontalAlign(), H_LEFT);
}

TEST_F(PropertyPages, ClearingShowCaptionDisablesItsSettingsButAppliesThem) {
    TidebarCtl& bar = NewBar();
    auto& page = OpenPage<ppTesto>({&bar});
    EXPECT_EQ(page.chkShowCaption.Value(), 1);
    EXPECT_EQ(page.txtCaption.Text(), "Tidebar");
    // The caption is name, bold, italic and size with a blank between each; an unset style leaves
    // its blank behind, hence the two before "8,25".
    EXPECT_EQ(page.cmdFont.Caption(), "MS Sans Serif bold  8,25");
    page.chkShowCaption.UserClick();
    // The frame is disabled, and that alone keeps the user out of the box inside it; code can
    // still set the text, and the apply still reads it.
    EXPECT_FALSE(page.fCaption.Enabled());
    EXPECT_FALSE(page.txtCaption.UserSet("nuovo")); // the user cannot reach it now
    page.txtCaption.SetText("Calcolo");
    page.chkShowPerc.UserClick();
    page.ApplyChanges();
    EXPECT_FALSE(bar.ShowCaption());
    EXPECT_TRUE(bar.ShowPercentuale());
    EXPECT_EQ(bar.Caption(), "Calcolo");
    EXPECT_EQ(bar.ForeColor(), 0xC08000u);
}

TEST_F(PropertyPages, AConfirmedFontReachesTheControlBeforeTheApply) {
    TidebarCtl& bar = NewBar();
    auto& page = OpenPage<ppTesto>({&bar});
    // A copy, since the click below changes the bar's font at once.
    const ui::Font prima = bar.Font();
    platform.AnswerFont(ui::Font{"Arial", 12, false, true});
    page.cmdFont.UserClick();
    const auto dialoghi = platform.EventsOf("ShowFont");
    ASSERT_EQ(dialoghi.size(), 1u);
    // rfind from position 0 tests that the argument starts with the font's name.
    EXPECT_EQ(dialoghi[0].args.at(1).rfind(prima.Name + " ", 0), 0u) << "opens on the bar's font";
    EXPECT_EQ(dialoghi[0].answer, "Arial 12 italic");
    EXPECT_EQ(bar.Font(), (ui::Font{"Arial", 12, false, true}));
    EXPECT_EQ(page.cmdFont.Caption(), "Arial  italic 12");
    EXPECT_TRUE(page.Changed);
    // A second click with no new answer set must not lose the chosen font.
    page.cmdFont.UserClick();
    EXPECT_EQ(bar.Font().Name, "Arial");
}

TEST_F(PropertyPages, TheTextColourTakesTheChosenColour) {
    TidebarCtl& bar = NewBar();
    auto& page = OpenPage<ppTesto>({&bar});
    platform.AnswerColor(0x80FF);
    page.cmdFontColor.UserClick();
    // The button's own background holds the chosen colour until the apply hands it to the bar.
    EXPECT_EQ(page.cmdFontColor.BackColor(), 0x80FFu);
    page.ApplyChanges();
    EXPECT_EQ(bar.ForeColor(), 0x80FFu);
}

} // namespace
