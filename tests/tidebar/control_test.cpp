// The control's range and position: what is accepted, what is ignored, the change event,
// the notifications to the container and the repaint at once.
#include "TidebarFixture.h"

#include "tidebar/frmAbout.h"

using namespace tidebar;

namespace {

// Counts the repaints the control asks of the backend.
struct RepaintCounter : ui::ControlObserver {
    int repaints = 0;
    void ControlChanged(ui::Control&) override { ++repaints; }
};

// Events and notifications go into one log, so a test checks their order as well as their content;
// repaints are counted apart.
class Control : public TidebarFixture {
protected:
    // A new control whose events, notifications and repaints are logged.
    TidebarCtl& Watched() {
        // The callbacks and the observer refer to members of this fixture. TearDown clears the
        // bars while log and counter still exist; left to the destructors, bars would outlive
        // them, being a member of the base class.
        TidebarCtl& bar = NewBar();
        bar.ChangeValue = [this](std::int16_t& old) { log.push_back("ChangeValue " + std::to_string(old)); };
        bar.PropertyChanged = [this](const std::string& name) { log.push_back(name); };
        bar.SetObserver(&counter);
        return bar;
    }
    std::vector<std::string> log;
    RepaintCounter counter;
};

// NewBar reads no stored properties, so these are the control's own defaults. A bar made by the
// factory differs in ShowCaption and ShowPercentuale.
TEST_F(Control, ANewControl) {
    TidebarCtl& bar = NewBar();
    EXPECT_EQ(bar.kind(), ui::Kind::Hosted);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.Caption(), "Tidebar");
    EXPECT_TRUE(bar.ShowCaption());
    EXPECT_FALSE(bar.ShowPercentuale());
    EXPECT_EQ(bar.Style(), Solid);
    EXPECT_EQ(bar.ForeColor(), 0xC08000u);
    EXPECT_EQ(bar.Backcolor(), ui::vbButtonFace);
    EXPECT_TRUE(bar.Font().Bold);
    EXPECT_EQ(bar.VerticalAlign(), V_CENTER);
    EXPECT_EQ(bar.HorizontalAlign(), H_CENTER);
    EXPECT_EQ(bar.BorderStyle(), Border3D);
}

TEST_F(Control, AValueOutsideTheRangeChangesNothing) {
    TidebarCtl& bar = Watched();
    bar.SetValue(30);
    log.clear();
    counter.repaints = 0;
    // The last value shows that the comparison is made on the double itself: rounded first,
    // 100.0000001 would pass as 100.
    for (double v : {101.0, -1.0, 100.0000001})
        bar.SetValue(v);
    EXPECT_EQ(bar.Value(), 30);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(counter.repaints, 0);

    bar.SetValue(100); // the ends themselves are accepted
    EXPECT_EQ(bar.Percentuale(), 100);
    bar.SetValue(0);
    EXPECT_EQ(bar.Percentuale(), 0);
}

TEST_F(Control, EveryAcceptedValueRepaintsAtOnceAndRaisesChangeValue) {
    TidebarCtl& bar = Watched();
    bar.SetValue(50);
    EXPECT_EQ(counter.repaints, 1);
    bar.SetValue(50); // the same position again still counts
    EXPECT_EQ(counter.repaints, 2);
    // ChangeValue carries the position before the change and comes before the container hears of
    // "Value".
    EXPECT_EQ(log, (std::vector<std::string>{"ChangeValue 0", "Value", "ChangeValue 50", "Value"}));
}

// A new range keeps the percentage and recomputes Value from it: 40% of 0..500 is 200. The log
// shows "Percentuale" first and the changed end of the range after it.
TEST_F(Control, ChangingTheRangeKeepsTheBarAndMovesTheValue) {
    TidebarCtl& bar = Watched();
    bar.SetValue(40);
    log.clear();
    bar.SetMax(500);
    EXPECT_EQ(bar.Percentuale(), 40);
    EXPECT_EQ(bar.Value(), 200);
    EXPECT_EQ(log, (std::vector<std::string>{"ChangeValue 40", "Percentuale", "Max"}));

    log.clear();
    bar.SetMin(100);
    EXPECT_EQ(bar.Value(), 260); // 40% of 100..500
    // The event says 40, the percentage, although Value stood at 200 before SetMin.
    EXPECT_EQ(log, (std::vector<std::string>{"ChangeValue 40", "Percentuale", "Min"}));
}

// The steps run on one bar, each starting from the range the last one left. A Min of 5000 is
// refused at first, with Max at 100, and accepted at the end, with Max at 6000: to move the range
// up past its old end, Max has to go first.
TEST_F(Control, ARangeThatWouldBeEmptyOrInvertedIsRefused) {
    TidebarCtl& bar = Watched();
    struct Step {
        const char* what;
        void (TidebarCtl::*set)(double);
        double value;
        double min, max;
    } steps[] = {
        {"Min above Max", &TidebarCtl::SetMin, 5000, 0, 100},
        {"Min equal to Max", &TidebarCtl::SetMin, 100, 0, 100},
        {"Max below Min", &TidebarCtl::SetMax, -1, 0, 100},
        {"Max equal to Min", &TidebarCtl::SetMax, 0, 0, 100},
        {"Max first", &TidebarCtl::SetMax, 6000, 0, 6000},
        {"then Min", &TidebarCtl::SetMin, 5000, 5000, 6000},
    };
    for (const Step& s : steps) {
        (bar.*s.set)(s.value);
        EXPECT_EQ(bar.Min(), s.min) << s.what;
        EXPECT_EQ(bar.Max(), s.max) << s.what;
    }
    log.clear();
    bar.SetValue(0); // below the new Min
    // The bar never left 0%, so Value followed Min to 5000; the 0 just handed in was ignored.
    EXPECT_EQ(bar.Value(), 5000);
    EXPECT_TRUE(log.empty());
}

TEST_F(Control, TheWholePercentageGoesHalfToEven) {
    struct Case {
        bool byPercentuale;
        double value;
        const char* shown;
    } cases[] = {
        {true, 2.5, "2%"}, {true, 3.5, "4%"}, {false, 2.5, "2%"}, {false, 99.5, "100%"}, {true, 0.49, "0%"},
    };
    for (const Case& c : cases) {
        TidebarCtl& bar = NewBar();
        bar.SetShowCaption(false);
        bar.SetShowPercentuale(true);
        if (c.byPercentuale)
            bar.SetPercentuale(c.value);
        else
            bar.SetValue(c.value);
        EXPECT_EQ(bar.Engine().Text(), c.shown) << c.value;
    }
}

TEST_F(Control, PercentualeOutsideNoughtToAHundredIsIgnored) {
    TidebarCtl& bar = Watched();
    // With Max at 200, 100.5 would be a valid Value, so its refusal below shows that Percentuale
    // has fixed bounds of 0 and 100 whatever the range is.
    bar.SetMax(200);
    bar.SetPercentuale(25);
    EXPECT_EQ(bar.Value(), 50);
    log.clear();
    bar.SetPercentuale(100.5);
    bar.SetPercentuale(-0.5);
    EXPECT_EQ(bar.Percentuale(), 25);
    EXPECT_TRUE(log.empty());
}

TEST_F(Control, SettersNotifyTheContainerByTheirStoredNames) {
    TidebarCtl& bar = Watched();
    bar.SetStartColor(1);
    bar.SetEndColor(2); // sets Style again through its own setter
    bar.SetBackcolor(3);
    bar.SetEnabled(false);
    bar.SetSolidColor(4);
    bar.SetDirezione(Destra_Alto);
    bar.SetEffetto(Gradini);
    bar.SetFont(ui::Font{"Arial", 10});
    bar.SetForeColor(5);
    bar.SetShowCaption(false); // these four notify nothing
    bar.SetShowPercentuale(true);
    bar.SetCaption("x");
    bar.SetVerticalAlign(V_TOP);
    // "Style" stands before "EndColor" because SetEndColor goes through the style setter before it
    // sends its own notification.
    EXPECT_EQ(log, (std::vector<std::string>{"StartColor", "Style", "EndColor", "BackColor", "Enabled", "SolidColor",
                                             "Direzione", "Effetto", "Font", "ForeColor"}));
    // The container was still told of "Effetto", so a notification does not prove that the
    // property changed.
    EXPECT_EQ(bar.Effetto(), Normale); // the stepped effect is never taken
    EXPECT_FALSE(bar.Enabled());
}

TEST_F(Control, AStopSetsTheValueToNoughtAndEmptiesTheBar) {
    // What the shared stop routine does: Value 0 on the window's ProgressBar1, by name.
    TidebarCtl& bar = NewBar("ProgressBar1");
    // Starts away from 0, so that the final check proves the bar was emptied.
    bar.SetValue(70);
    // Looks the bar up by name and reaches it through the _TidebarCtl interface, so the name given
    // to NewBar must match.
    auto* found = dynamic_cast<_TidebarCtl*>(host->FindControl("ProgressBar1"));
    ASSERT_NE(found, nullptr);
    found->SetValue(0);
    EXPECT_EQ(bar.Percentuale(), 0);
}

TEST_F(Control, ARangeOfNoWidthFromAStoredLookDoesNotFail) {
    TidebarCtl& bar = NewBar();
    // ReadProperties takes a range that SetMin and SetMax refuse. The usual quotient would here be
    // 0 / 0, (50 - 50) / (50 - 50); the control has to give a full bar instead.
    bar.ReadProperties({{"Min", 50.0}, {"Max", 50.0}});
    bar.SetValue(50);
    EXPECT_EQ(bar.Percentuale(), 100);
    bar.SetShowPercentuale(true);
    EXPECT_EQ(bar.Engine().Text(), "100%");
}

TEST_F(Control, TheFactoryMakesTheControlByItsClassIdentifier) {
    RegisterTidebar();
    // Owned by the test body and not by bars, so the control is destroyed before TearDown takes
    // its window away.
    std::unique_ptr<ui::Control> made = ui::app().CreateControl("TidebarLib.TidebarCtl", *host, "ProgressBar1");
    auto* bar = dynamic_cast<TidebarCtl*>(made.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Name(), "ProgressBar1");
    EXPECT_EQ(&bar->Parent(), host);
    EXPECT_EQ(bar->Caption(), "Tidebar");
    // A window's bar: the percentage shows, not the designer's caption.
    EXPECT_FALSE(bar->ShowCaption());
    EXPECT_TRUE(bar->ShowPercentuale());
    EXPECT_EQ(bar->Engine().Text(), "0%");
    bar->SetValue(37);
    EXPECT_EQ(bar->Engine().Text(), "37%");
}

TEST_F(Control, AboutBoxShowsModallyCentredOnTheWindow) {
    TidebarCtl& bar = NewBar();
    host->Move(3000, 2000, 9000, 6000);
    std::string version;
    int left = 0, top = 0;
    // Plays the user while the box is up, so it has to be in place before AboutBox is called. The
    // values are copied out because the click on cmdOk unloads the form, and the checks below run
    // after that.
    platform.OnModal([&](ui::Form& box) {
        auto& about = dynamic_cast<frmAbout&>(box);
        version = about.lblVer.Caption();
        left = about.Left();
        top = about.Top();
        EXPECT_EQ(about.Owner(), host);
        about.cmdOk.UserClick();
    });
    bar.AboutBox();
    EXPECT_EQ(version, "Tidebar Ver. Beta 0.07");
    // The box is 5715 by 2925, and the halves are cut to whole numbers: 3000 + 3285 / 2 is 4642,
    // and 2000 + 3075 / 2 is 3537.
    EXPECT_EQ(left, 3000 + (9000 - 5715) / 2);
    EXPECT_EQ(top, 2000 + (6000 - 2925) / 2);
    EXPECT_FALSE(ui::isLoaded<frmAbout>()); // its button unloaded it
    EXPECT_TRUE(errors.empty());
}

} // namespace
