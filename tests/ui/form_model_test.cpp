#include "UiFixture.h"

#include "ui/Constants.h"
#include "ui/ControlArray.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ListView.h"
#include "ui/Menu.h"
#include "ui/Platform.h"
#include "vb/vb.h"

using namespace ui;

namespace {

// A small window with one control of each kind the rules below touch.
class frmProva : public Form {
public:
    static constexpr const char* FormName = "frmProva";
    static inline int destroyed = 0;
    static inline int loads = 0;
    static inline std::function<void(frmProva&)> onLoad;

    frmProva() : Form(FormName) {
        FormLoad = [this] {
            ++loads;
            if (onLoad) onLoad(*this);
        };
        chkRuota.On(&CheckBox::Click, [this](int Index) { log.push_back("chkRuota(" + std::to_string(Index) + ")"); });
        txtNumero.Change = [this] { log.push_back("txtNumero"); };
        optA.Click = [this] { log.push_back("optA"); };
        optB.Click = [this] { log.push_back("optB"); };
        cboOrdine.Click = [this] { log.push_back("cboOrdine"); };
        sldAnni.Change = [this] { log.push_back("sldAnni"); };
        cmdCalcola.Click = [this] { onCalcola(); };
    }
    ~frmProva() override { ++destroyed; }

    CommandButton cmdCalcola{*this, "cmdCalcola", {120, 120, 1200, 375}, "Calcola"};
    ControlArray<CheckBox> chkRuota{Range(0, 3), [this](int i) {
        return std::make_unique<CheckBox>(*this, "chkRuota", Rect{120, 600 + 300 * i, 1200, 255}, "", i);
    }};
    TextBox txtNumero{*this, "txtNumero"};
    OptionButton optA{*this, "optA"};
    OptionButton optB{*this, "optB"};
    ComboBox cboOrdine{*this, "cboOrdine"};
    Slider sldAnni{*this, "sldAnni"};

    std::vector<std::string> log;
    std::function<void()> onCalcola = [] {};
};

class FormModel : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        frmProva::destroyed = 0;
        frmProva::loads = 0;
        frmProva::onLoad = nullptr;
    }
    void TearDown() override {
        frmProva::onLoad = nullptr;
        UiFixture::TearDown();
    }
};

// A window that refuses to open unloads itself while loading, at once or from an idle
// action: whoever asked for it, inside a handler or not, gets a live window that is not
// loaded, Show neither loads it again nor shows it, and it goes when the next frame ends.
// Under a handler an idle unload waits for the handler: the window shows, then goes.
TEST_F(FormModel, AWindowThatRefusesToOpenStaysAliveForItsCallerAndIsNotLoadedAgain) {
    app().RegisterForm("frmProva", Instancing::Single, [] { return std::make_unique<frmProva>(); });
    const std::pair<const char*, std::function<void(frmProva&)>> modi[] = {
        {"unload in load", [](frmProva& f) { f.Unload(); }},
        {"unload when idle", [](frmProva& f) { app().RunWhenIdle([&f] { f.Unload(); }); }},
    };
    for (const auto& [nome, modo] : modi) {
        for (bool inHandler : {false, true}) {
            SCOPED_TRACE(std::string(nome) + (inHandler ? " in a handler" : " with no handler"));
            const bool rifiuta = !(inHandler && std::string(nome) == "unload when idle");
            frmProva::destroyed = frmProva::loads = 0;
            frmProva::onLoad = modo;
            platform.ClearEvents();
            bool liveAfterOpen = false, liveAfterForm = false, loadedAfterOpen = true;
            int shown = static_cast<int>(platform.ShownForms().size());
            auto apri = [&] {
                Form& a = app().OpenForm("frmProva");
                liveAfterOpen = frmProva::destroyed == 0;
                loadedAfterOpen = a.Loaded();
                a.Show();
                frmProva& b = form<frmProva>();
                liveAfterForm = frmProva::destroyed <= 1;
                b.Show(vbModal);
            };
            if (inHandler) {
                auto& host = app().Adopt(std::make_unique<Form>("frmHost"));
                host.Load();
                host.Dispatch(apri);
                host.Unload();
            } else {
                apri();
            }
            shown = static_cast<int>(platform.ShownForms().size()) - shown;
            EXPECT_TRUE(liveAfterOpen);
            EXPECT_TRUE(liveAfterForm);
            EXPECT_EQ(loadedAfterOpen, !rifiuta);
            // Once per window object, never twice for one.
            EXPECT_EQ(frmProva::loads, rifiuta ? 2 : 1);
            EXPECT_EQ(frmProva::destroyed, rifiuta ? 2 : 1);
            EXPECT_EQ(shown, rifiuta ? 0 : 2);
            EXPECT_FALSE(app().FindLoaded("frmProva"));
            EXPECT_TRUE(errors.empty());
        }
    }
}

// An idle action of a window that another idle action closed first goes with the window.
TEST_F(FormModel, AnIdleActionDiesWithTheWindowThatOwnsIt) {
    auto& f = form<frmProva>();
    auto& host = app().Adopt(std::make_unique<Form>("frmHost"));
    host.Load();
    int corse = 0;
    host.Dispatch([&] {
        app().RunWhenIdle([&f] { f.Unload(); });
        app().RunWhenIdle([&f, &corse] { ++corse, f.Unload(); }, &f);
        app().RunWhenIdle([&corse] { corse += 10; }, &host);
    });
    EXPECT_EQ(frmProva::destroyed, 1);
    EXPECT_EQ(corse, 10);
    host.Unload();
}

TEST_F(FormModel, TouchingASingleInstanceWindowLoadsItHiddenOnce) {
    EXPECT_FALSE(isLoaded<frmProva>());
    auto& f = form<frmProva>();
    EXPECT_TRUE(f.Loaded());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(&form<frmProva>(), &f);
    EXPECT_EQ(frmProva::loads, 1);
    f.Show();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(app().Forms(), std::vector<Form*>{&f});
}

TEST_F(FormModel, FactoryKeepsSingleWindowsAndMakesNewOnesPerOpen) {
    app().RegisterForm("frmProva", Instancing::Single, [] { return std::make_unique<frmProva>(); });
    app().RegisterForm("frmNuova", Instancing::NewPerOpen, [] { return std::make_unique<frmProva>(); });
    Form& a = app().OpenForm("frmProva");
    EXPECT_EQ(&app().OpenForm("frmProva"), &a);
    Form& b = app().OpenForm("frmNuova");
    Form& c = app().OpenForm("frmNuova");
    EXPECT_NE(&b, &c);
    EXPECT_EQ(app().Forms(), (std::vector<Form*>{&a, &b, &c}));
}

TEST_F(FormModel, WindowClosedDuringItsYieldingHandlerDiesOnlyAfterTheHandlerReturns) {
    auto& f = form<frmProva>();
    f.Show();
    bool aliveAfterYield = false, stopSeen = false;
    f.onCalcola = [&] {
        platform.DuringYield([&] { f.UserClose(); });
        DoEvents();
        aliveAfterYield = frmProva::destroyed == 0 && f.Loaded();
        stopSeen = f.StopRequested();
    };
    EXPECT_TRUE(f.cmdCalcola.UserClick());
    EXPECT_TRUE(aliveAfterYield);
    EXPECT_TRUE(stopSeen);
    EXPECT_EQ(frmProva::destroyed, 1);
    EXPECT_FALSE(isLoaded<frmProva>());
}

TEST_F(FormModel, UnloadFromItsOwnHandlerWaitsForTheHandler) {
    auto& f = form<frmProva>();
    int destroyedInside = -1;
    f.onCalcola = [&] {
        f.Unload();
        destroyedInside = frmProva::destroyed;
    };
    f.cmdCalcola.UserClick();
    EXPECT_EQ(destroyedInside, 0);
    EXPECT_EQ(frmProva::destroyed, 1);
}

TEST_F(FormModel, SecondClickDuringAYieldIsIgnored) {
    auto& f = form<frmProva>();
    f.Show();
    int runs = 0;
    bool secondAccepted = true;
    f.onCalcola = [&] {
        ++runs;
        platform.DuringYield([&] { secondAccepted = f.cmdCalcola.UserClick(); });
        DoEvents();
    };
    f.cmdCalcola.UserClick();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(secondAccepted);
    EXPECT_TRUE(f.cmdCalcola.UserClick()); // once it returned, clicks work again
    EXPECT_EQ(runs, 2);
}

TEST_F(FormModel, ErrorsEscapingHandlersReachTheReporter) {
    auto& f = form<frmProva>();
    f.onCalcola = [] { throw VbError(9, "Subscript out of range"); };
    f.cmdCalcola.UserClick();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].form, "frmProva");
    EXPECT_EQ(errors[0].control, "cmdCalcola");
    EXPECT_EQ(errors[0].number, 9);
    EXPECT_TRUE(f.Loaded()); // the program goes on

    // The runtime's own errors keep their numbers, from a handler and from an idle action.
    errors.clear();
    f.onCalcola = [] {
        app().RunWhenIdle([] { throw vb::DivisionByZero{}; });
        throw vb::Overflow{};
    };
    f.cmdCalcola.UserClick();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].number, 6);
    EXPECT_EQ(errors[0].description, "Overflow");
    EXPECT_EQ(errors[0].control, "cmdCalcola");
    EXPECT_EQ(errors[1].number, 11) << "an idle action's error is reported, not left to end the program";
    EXPECT_TRUE(f.Loaded());
}

TEST_F(FormModel, DisabledHiddenOrContainedInDisabledControlsIgnoreTheUser) {
    auto& f = form<frmProva>();
    int clicks = 0;
    f.onCalcola = [&] { ++clicks; };
    f.cmdCalcola.SetEnabled(false);
    EXPECT_FALSE(f.cmdCalcola.UserClick());
    f.cmdCalcola.SetEnabled(true);
    f.cmdCalcola.SetVisible(false);
    EXPECT_FALSE(f.cmdCalcola.UserClick());
    EXPECT_EQ(clicks, 0);
}

TEST_F(FormModel, QueryUnloadCanRefuseTheCloseBoxButNotTheProgram) {
    auto& f = form<frmProva>();
    std::vector<int> reasons;
    f.QueryUnload = [&](int& Cancel, int UnloadMode) {
        reasons.push_back(UnloadMode);
        if (UnloadMode == vbFormControlMenu) Cancel = 1;
    };
    EXPECT_FALSE(f.UserClose());
    EXPECT_TRUE(isLoaded<frmProva>());
    EXPECT_TRUE(form<frmProva>().Unload());
    EXPECT_FALSE(isLoaded<frmProva>());
    EXPECT_EQ(reasons, (std::vector<int>{vbFormControlMenu, vbFormCode}));
}

TEST_F(FormModel, ActivatingAWindowDeactivatesThePreviousOne) {
    auto& main = app().Adopt(std::make_unique<Form>("frmMain"));
    std::vector<std::string> log;
    main.Activate = [&] { log.push_back("main+"); };
    main.Deactivate = [&] { log.push_back("main-"); };
    main.Show();
    auto& f = form<frmProva>();
    f.Activate = [&] { log.push_back("prova+"); };
    f.Show();
    main.UserActivate();
    main.UserActivate(); // already active: nothing
    EXPECT_EQ(log, (std::vector<std::string>{"main+", "main-", "prova+", "main+"}));
    EXPECT_EQ(app().ActiveForm(), &main);
}

// A window is sized as it is first displayed: its Resize runs once, before it is activated,
// whether it is shown modeless or modal; shown again it is not resized, loaded again it is.
TEST_F(FormModel, TheFirstShowAfterALoadRaisesResizeBeforeActivate) {
    std::vector<std::string> log;
    frmProva::onLoad = [&](frmProva& f) {
        log.push_back("load");
        f.Resize = [&log, &f] { log.push_back(f.Visible() ? "resize shown" : "resize hidden"); };
        f.Activate = [&log] { log.push_back("activate"); };
    };
    auto& f = form<frmProva>();
    EXPECT_EQ(log, std::vector<std::string>{"load"}) << "a window loaded hidden is not resized";
    f.Show();
    f.Hide();
    f.Show();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "resize shown", "activate"}));
    log.clear();
    f.Unload();
    platform.OnModal([](Form& modale) { modale.Hide(); });
    form<frmProva>().Show(vbModal);
    EXPECT_EQ(log, (std::vector<std::string>{"load", "resize shown", "activate"}));
}

TEST_F(FormModel, ADialogBelongsToTheShownWindowWhoseHandlerAsks) {
    auto& main = app().Adopt(std::make_unique<Form>("frmMain"));
    main.Show();
    auto& f = form<frmProva>();
    f.Show();
    auto& nascosta = app().Adopt(std::make_unique<Form>("frmNascosta"));
    nascosta.Load();
    // The system names the main window active while the other window's handler asks.
    main.UserActivate();
    std::vector<Form*> owners;
    f.onCalcola = [&] {
        owners.push_back(app().DialogOwner());
        // A window shown asked by this one asks for itself; a hidden one asks on its behalf.
        main.Dispatch([&] { owners.push_back(app().DialogOwner()); });
        nascosta.Dispatch([&] { owners.push_back(app().DialogOwner()); });
        owners.push_back(app().DialogOwner());
    };
    f.cmdCalcola.UserClick();
    EXPECT_EQ(owners, (std::vector<Form*>{&f, &main, &f, &f}));
    // With no handler running, the active window.
    EXPECT_EQ(app().DialogOwner(), &main);
    main.Hide();
    EXPECT_EQ(app().DialogOwner(), nullptr);
}

TEST_F(FormModel, OwnedWindowsCloseWithTheirOwner) {
    auto& owner = app().Adopt(std::make_unique<Form>("frmMain"));
    owner.Load();
    auto& f = form<frmProva>();
    f.Show(vbModeless, &owner);
    owner.Unload();
    EXPECT_FALSE(isLoaded<frmProva>());
    EXPECT_TRUE(app().Forms().empty());
}

TEST_F(FormModel, HourglassSetByAHandlerEndsWithIt) {
    auto& f = form<frmProva>();
    int during = 0;
    f.onCalcola = [&] {
        platform.SetScreenMousePointer(vbHourglass);
        during = platform.ScreenMousePointer();
    };
    f.cmdCalcola.UserClick();
    EXPECT_EQ(during, vbHourglass);
    EXPECT_EQ(platform.ScreenMousePointer(), vbDefault);
}

TEST_F(FormModel, TimersFireOnTheirIntervalWhileEnabled) {
    auto& f = form<frmProva>();
    Timer tmr(f, "Timer1", 500);
    int ticks = 0;
    tmr.OnTimer = [&] { ++ticks; };
    platform.Advance(1600);
    EXPECT_EQ(ticks, 3);
    tmr.SetTimerEnabled(false);
    platform.Advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(FormModel, ControlsAreWalkedInDeclarationOrderAndFoundByNameAndIndex) {
    auto& f = form<frmProva>();
    auto boxes = f.ControlsOf<CheckBox>();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0]->Index(), 0);
    EXPECT_EQ(boxes[3]->Index(), 3);
    EXPECT_EQ(f.Controls().front()->Name(), "cmdCalcola");
    EXPECT_EQ(f.FindControl("chkRuota", 2), &f.chkRuota[2]);
    EXPECT_EQ(f.FindControl("chkRuota", 9), nullptr);
}

// A number beyond an int, from a script or a random event, is held to the control's
// range instead of being converted out of range (which the sanitizers stop at).
TEST_F(FormModel, NumbersBeyondAnIntAreHeldToTheControlsRange) {
    auto& f = form<frmProva>();
    f.sldAnni.SetMin(1);
    f.sldAnni.SetMax(10);
    struct Caso {
        const char* testo;
        int slider;
    };
    for (const Caso& c : {Caso{"1e300", 10}, Caso{"-1e300", 1}, Caso{"4294967301", 10}, Caso{"7", 7}}) {
        SCOPED_TRACE(c.testo);
        EXPECT_TRUE(f.sldAnni.UserSet(c.testo));
        EXPECT_EQ(f.sldAnni.Value(), c.slider);
    }
    // A check box told any number but its own value changes.
    EXPECT_TRUE(f.chkRuota[1].UserSet("1e300"));
    EXPECT_EQ(f.chkRuota[1].Value(), 1);
}

TEST_F(FormModel, ADropDownListShowsNoTextOnceItsChosenItemIsRemoved) {
    auto& f = form<frmProva>();
    for (const int style : {2, 0}) {
        SCOPED_TRACE(style);
        ComboBox& c = f.cboOrdine;
        c.Style = style;
        const auto riempi = [&] {
            c.Clear();
            for (const char* t : {"Estratti", "Ambi    "}) c.AddItem(t);
            c.SetListIndex(0);
        };
        // The list emptied; the chosen item removed; another item removed.
        riempi();
        c.Clear();
        EXPECT_EQ(c.Text(), style == 2 ? "" : "Estratti");
        riempi();
        c.RemoveItem(0);
        EXPECT_EQ(c.ListIndex(), -1);
        EXPECT_EQ(c.Text(), style == 2 ? "" : "Estratti");
        riempi();
        c.RemoveItem(1);
        EXPECT_EQ(c.Text(), "Estratti");
    }
}

TEST_F(FormModel, TypedTextGoesThroughKeyPress) {
    auto& f = form<frmProva>();
    // Digits only, as the number boxes filter them.
    f.txtNumero.KeyPress = [](int& KeyAscii) {
        if ((KeyAscii < '0' || KeyAscii > '9') && KeyAscii != vbKeyBack) KeyAscii = 0;
    };
    f.txtNumero.UserType("4a5x");
    EXPECT_EQ(f.txtNumero.Text(), "45");
    f.txtNumero.UserType("\b");
    EXPECT_EQ(f.txtNumero.Text(), "4");
}

// The text of an editable combo says which item is chosen: a text that is no item, typed or
// written, leaves none, and a text that is one chooses it without a Click; a pick, of the item
// chosen before too, shows the item and raises Click and no Change.
// A text typed before the list was filled again is read, when the window reads it, as the item
// it names in the list as it is then: picked, its Click raised; one naming none is refused.
TEST_F(FormModel, ATypedComboTextIsReadAgainstTheListAsItIsWhenRead) {
    auto& f = form<frmProva>();
    ComboBox& c = f.cboOrdine;
    for (const char* t : {"5", "10"}) c.AddItem(t);
    c.UserSet("5");
    c.UserSet("");
    c.UserType("20");
    ASSERT_EQ(c.ListIndex(), -1);
    c.AddItem("20");
    f.log.clear();
    EXPECT_TRUE(c.PickPendingText());
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(f.log, std::vector<std::string>{"cboOrdine"});
    EXPECT_FALSE(c.TextPending());
    c.UserSet("");
    c.UserType("30");
    f.log.clear();
    EXPECT_FALSE(c.PickPendingText());
    EXPECT_TRUE(f.log.empty());
}

TEST_F(FormModel, AnEditableComboChoosesTheItemItsTextIsAndShowsEveryPick) {
    auto& f = form<frmProva>();
    ComboBox& c = f.cboOrdine;
    c.Change = [&] { f.log.push_back("Change " + c.Text()); };
    for (const char* t : {"5", "10", "Estratti"}) c.AddItem(t);
    struct Passo {
        const char* come;
        std::function<void()> fai;
        const char* testo;
        int indice;
        std::vector<std::string> eventi;
    } passi[] = {
        {"pick 5", [&] { c.UserSet("5"); }, "5", 0, {"cboOrdine"}},
        {"type 9 after it", [&] { c.UserType("9"); }, "59", -1, {"Change 59"}},
        {"pick 5 again", [&] { c.UserSet("#0"); }, "5", 0, {"cboOrdine"}},
        {"pick 5 once more", [&] { c.UserSet("5"); }, "5", 0, {"cboOrdine"}},
        {"the program writes another item", [&] { c.SetText("10"); }, "10", 1, {"Change 10"}},
        {"the user types an item in other case", [&] { c.UserSet("estratt"); c.UserType("i"); }, "estratti", 2,
         {"Change estratt", "Change estratti"}},
        {"pick it: it shows as listed", [&] { c.UserSet("#2"); }, "Estratti", 2, {"cboOrdine"}},
        {"the program writes no item", [&] { c.SetText("N/A"); }, "N/A", -1, {"Change N/A"}},
        {"Backspace", [&] { c.UserType("\b"); }, "N/", -1, {"Change N/"}},
    };
    for (const Passo& p : passi) {
        f.log.clear();
        p.fai();
        EXPECT_EQ(c.Text(), p.testo) << p.come;
        EXPECT_EQ(c.ListIndex(), p.indice) << p.come;
        EXPECT_EQ(f.log, p.eventi) << p.come;
    }
}

// A box's limit is on what the user puts in: a longer text the program writes stands whole,
// the user may take figures out of it or change one but add none, and a text the user sets
// is cut to the limit, or to the longer text it replaces.
TEST_F(FormModel, TheTypingLimitHoldsWhatTheUserPutsInNotWhatTheProgramWrites) {
    auto& f = form<frmProva>();
    TextBox& t = f.txtNumero;
    t.MaxLength = 4;
    struct Passo {
        const char* come;
        std::function<void()> fai;
        const char* testo;
    } passi[] = {
        {"the program writes a count of five figures", [&] { t.SetText("10210"); }, "10210"},
        {"a figure typed after it", [&] { t.UserType("7"); }, "10210"},
        {"Backspace", [&] { t.UserType("\b"); }, "1021"},
        {"a figure typed at the limit", [&] { t.UserType("5"); }, "1021"},
        {"the program writes six figures", [&] { t.SetText("123456"); }, "123456"},
        {"the user takes one out", [&] { t.UserSet("12346"); }, "12346"},
        {"the user sets a longer text", [&] { t.UserSet("987654"); }, "98765"},
        {"the program writes a count of five figures again", [&] { t.SetText("10210"); }, "10210"},
        {"the user changes its 2 into a 1", [&] { t.UserSet("10110"); }, "10110"},
        {"the user writes a short one", [&] { t.UserSet("12"); }, "12"},
        {"and then a longer one", [&] { t.UserSet("123456"); }, "1234"},
    };
    for (const Passo& p : passi) {
        p.fai();
        EXPECT_EQ(t.Text(), p.testo) << p.come;
    }
}

// The limit counts characters, as the screen's boxes do: an accented letter is one, set or
// typed, never cut in two, and Backspace takes it back whole.
TEST_F(FormModel, TheTypingLimitCountsCharactersNotBytes) {
    auto& f = form<frmProva>();
    TextBox& t = f.txtNumero;
    t.KeyPress = nullptr;
    t.MaxLength = 20;
    const std::string diciannove(19, 'a');
    const auto ripeti = [](const std::string& c, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += c;
        return r;
    };
    struct Passo {
        const char* come;
        std::function<void()> fai;
        std::string testo;
    } passi[] = {
        {"twenty characters set, the last accented", [&] { t.UserSet(diciannove + "\xC3\xA8"); }, diciannove + "\xC3\xA8"},
        {"one more set", [&] { t.UserSet(diciannove + "\xC3\xA8\xC3\xA9"); }, diciannove + "\xC3\xA8"},
        {"typed at the limit", [&] { t.UserType("\xC3\xB2"); }, diciannove + "\xC3\xA8"},
        {"Backspace", [&] { t.UserType("\b"); }, diciannove},
        {"the accented letter typed", [&] { t.UserType("\xC3\xA8"); }, diciannove + "\xC3\xA8"},
        {"twenty-one accented letters set", [&] { t.UserSet(ripeti("\xC3\xA8", 21)); }, ripeti("\xC3\xA8", 20)},
    };
    for (const Passo& p : passi) {
        p.fai();
        EXPECT_EQ(t.Text(), p.testo) << p.come;
    }
    // A letter typed over a selection takes the place of the characters chosen.
    t.SetText("caff\xC3\xA8 e t\xC3\xA8");
    t.SelStart = 4;
    t.SelLength = 1;
    t.UserType("e");
    EXPECT_EQ(t.Text(), "caffe e t\xC3\xA8");
}

TEST_F(FormModel, MenusListTheirEntriesAndIgnoreClicksUnderDisabledParents) {
    Form& f = app().Adopt(std::make_unique<Form>("frmMain"));
    Menu mnuFile(f, "mnuFile", "&File");
    Menu mnuApri(mnuFile, "mnuApri", "&Apri...");
    Menu mnuSep(mnuFile, "mnuSep", "-");
    Menu mnuEsci(mnuFile, "mnuEsci", "&Esci");
    mnuApri.Shortcut = "Ctrl+O";
    f.Load();
    int clicks = 0;
    mnuEsci.Click = [&] { ++clicks; };
    EXPECT_EQ(mnuFile.Dump(), (std::vector<std::string>{"Apri...\tCtrl+O", "-", "Esci"}));
    EXPECT_EQ(f.MenuBar(), std::vector<Menu*>{&mnuFile});
    EXPECT_TRUE(mnuEsci.UserClick());
    mnuFile.SetEnabled(false);
    EXPECT_FALSE(mnuEsci.UserClick());
    EXPECT_FALSE(mnuSep.UserClick());
    EXPECT_EQ(clicks, 1);
}

} // namespace
