// The control that holds the focus as a window first shows, and where Return goes from it:
// the same rule on the screen and without one. Return right after opening presses the
// window's default button or nothing; Return after an edit first ends it, as a click would.
#include "UiFixture.h"

#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/DataDigitata.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"
#include "ui/Tasti.h"
#include "vb/vb.h"

#include <functional>
#include <string>
#include <vector>

using namespace ui;

namespace {

// Labels and a frame first, as windows declare them, then what can take the focus; the first
// button stands out of sight unless a case shows it.
class frmFuoco : public Form {
public:
    explicit frmFuoco(bool bottonePrima) : Form("frmFuoco") {
        cmdPrima.SetVisible(bottonePrima);
        cmdOk.SetDefault(true);
        for (CommandButton* b : {&cmdPrima, &cmdAltro, &cmdOk}) b->Click = [this, b] { premuti.push_back(b->Name()); };
    }
    Label Label1{*this, "Label1", {0, 400, 900, 255}, "Valore"};
    Frame Frame1{*this, "Frame1", {0, 700, 3000, 1500}, "Misure"};
    CommandButton cmdPrima{*this, "cmdPrima", {0, 0, 900, 300}, "Prima"};
    UpDown UpDown1{&Frame1, "UpDown1", {120, 300, 255, 285}};
    TextBox Text1{&Frame1, "Text1", {600, 300, 900, 285}};
    CommandButton cmdAltro{*this, "cmdAltro", {0, 2400, 900, 300}, "Altro"};
    CommandButton cmdOk{*this, "cmdOk", {1000, 2400, 900, 300}, "OK"};
    std::vector<std::string> premuti;
};

class Fuoco : public UiFixture {};

TEST_F(Fuoco, TheFirstControlAUserWorksWithHoldsTheFocusAtOpenAndReturnGoesOnFromIt) {
    struct Caso {
        const char* come;
        bool bottonePrima;
        std::function<void(frmFuoco&)> prima; // before the window shows
        const char* fuoco;
        const char* premuto;
    };
    const Caso casi[] = {
        // A spinner takes the focus and leaves Return to the default button.
        {"spinner first", false, [](frmFuoco&) {}, "UpDown1", "cmdOk"},
        // A button first in tab order (a help, a step, a file button) is passed over: Return
        // right after opening does not press it.
        {"button first", true, [](frmFuoco&) {}, "UpDown1", "cmdOk"},
        // A hidden or disabled control is passed over, also inside a disabled frame.
        {"spinner hidden", false, [](frmFuoco& f) { f.UpDown1.SetVisible(false); }, "Text1", "cmdOk"},
        // With buttons alone the default one takes the focus, not the first.
        {"frame disabled", true, [](frmFuoco& f) { f.Frame1.SetEnabled(false); }, "cmdOk", "cmdOk"},
        // A window that gives the focus itself keeps its choice.
        {"window's own", true, [](frmFuoco& f) { f.cmdAltro.SetFocus(); }, "cmdAltro", "cmdAltro"},
    };
    for (const Caso& c : casi) {
        frmFuoco f(c.bottonePrima);
        c.prima(f);
        f.Show();
        ASSERT_NE(f.ActiveControl(), nullptr) << c.come;
        EXPECT_EQ(f.ActiveControl()->Name(), c.fuoco) << c.come;
        UserKey(f, vbKeyReturn);
        EXPECT_EQ(f.premuti, std::vector<std::string>{c.premuto}) << c.come;
        f.Unload();
    }
}

TEST_F(Fuoco, AWindowShownAgainKeepsTheFocusWhereTheUserLeftIt) {
    frmFuoco f(false);
    f.Show();
    f.cmdAltro.SetFocus();
    f.Hide();
    f.Show();
    EXPECT_EQ(f.ActiveControl(), &f.cmdAltro);
}

TEST_F(Fuoco, AWindowOfButtonsWithoutADefaultOneFocusesNoneAndReturnPressesNothing) {
    frmFuoco f(true);
    f.Frame1.SetVisible(false);
    f.cmdOk.SetDefault(false);
    f.Show();
    EXPECT_EQ(f.ActiveControl(), nullptr);
    UserKey(f, vbKeyReturn);
    EXPECT_TRUE(f.premuti.empty());
}

// A find panel's OK made the default after the calculate button: while the panel is closed
// Return calculates, once it shows Return confirms the panel, and closed again calculates.
class frmPannello : public Form {
public:
    frmPannello() : Form("frmPannello") {
        picTrova.SetVisible(false);
        SetDefaultButton(cmdCalcola);
        SetDefaultButton(cmdOk);
        for (CommandButton* b : {&cmdCalcola, &cmdOk}) b->Click = [this, b] { premuti.push_back(b->Name()); };
    }
    ComboBox cboOrdine{*this, "cboOrdine", {0, 0, 2000, 300}};
    CommandButton cmdCalcola{*this, "cmdCalcola", {0, 400, 900, 300}, "Calcola"};
    PictureBox picTrova{*this, "picTrova", {0, 800, 3000, 1000}};
    TextBox txtNumero{&picTrova, "txtNumero", {100, 100, 600, 285}};
    CommandButton cmdOk{&picTrova, "cmdOk", {100, 500, 900, 300}, "OK"};
    std::vector<std::string> premuti;
};

TEST_F(Fuoco, ADefaultButtonInAClosedPanelLeavesReturnToTheOneItReplaced) {
    frmPannello f;
    f.Show();
    EXPECT_TRUE(f.cmdOk.Default());
    EXPECT_FALSE(f.cmdCalcola.Default()) << "one default button at a time";
    UserKey(f, vbKeyReturn);
    f.picTrova.SetVisible(true);
    f.txtNumero.SetFocus();
    UserKey(f, vbKeyReturn);
    f.picTrova.SetVisible(false);
    f.cboOrdine.SetFocus();
    UserKey(f, vbKeyReturn);
    EXPECT_EQ(f.premuti, (std::vector<std::string>{"cmdCalcola", "cmdOk", "cmdCalcola"}));
    // Made the default again, the calculate button takes Return even with the panel open.
    f.SetDefaultButton(f.cmdCalcola);
    f.picTrova.SetVisible(true);
    f.txtNumero.SetFocus();
    UserKey(f, vbKeyReturn);
    EXPECT_EQ(f.premuti.back(), "cmdCalcola");
}

TEST_F(Fuoco, AWindowWithNothingToFocusLeavesReturnToItsDefaultButton) {
    frmFuoco f(false);
    for (Control* c : f.Controls())
        if (c != &f.cmdOk && c != &f.Label1) c->SetVisible(false);
    f.cmdOk.SetEnabled(false);
    f.Show();
    EXPECT_EQ(f.ActiveControl(), nullptr);
    UserKey(f, vbKeyReturn);
    EXPECT_TRUE(f.premuti.empty()) << "a disabled default button takes nothing";
}

// A box that does its work as it is left (a total it refreshes, a bound it puts on a picker)
// and refuses some values in its Validate; Return must see what a click on the button sees.
class frmModifica : public Form {
public:
    frmModifica() : Form("frmModifica") {
        cmdCalcola.SetDefault(true);
        txtNumero.Validate = [this](int& cancel) {
            eventi.push_back("Validate");
            if (txtNumero.Text() == "95") cancel = 1;
        };
        txtNumero.LostFocus = [this] {
            eventi.push_back("LostFocus");
            lblQuanti.SetCaption(txtNumero.Text());
        };
        DTPFine.LostFocus = [this] {
            eventi.push_back("LostFocus DTPFine");
            DTPInizio.MaxDate = DTPFine.Value();
        };
        cmdCalcola.GotFocus = [this] { eventi.push_back("GotFocus"); };
        cmdCalcola.Click = [this] {
            eventi.push_back("Click " + lblQuanti.Caption() + " " + std::to_string(DTPInizio.MaxDate));
        };
    }
    TextBox txtNumero{*this, "txtNumero", {0, 0, 600, 285}};
    DatePicker DTPInizio{*this, "DTPInizio", {0, 400, 1300, 315}};
    DatePicker DTPFine{*this, "DTPFine", {1400, 400, 1300, 315}};
    TextBox txtNote{*this, "txtNote", {0, 800, 3000, 900}};
    Label lblQuanti{*this, "lblQuanti", {0, 1800, 900, 255}};
    CommandButton cmdCalcola{*this, "cmdCalcola", {0, 2400, 900, 300}, "Calcola"};
    std::vector<std::string> eventi;
};

TEST_F(Fuoco, ReturnEndsTheEditOfTheFocusedControlBeforeItPressesTheDefaultButton) {
    struct Caso {
        const char* come;
        std::function<void(frmModifica&)> modifica; // the user's edit, the focus in the control
        std::vector<std::string> eventi;
        const char* fuoco; // where the focus is afterwards
    };
    const Caso casi[] = {
        {"a box left as a click leaves it",
         [](frmModifica& f) { f.txtNumero.UserSet("7"); },
         {"Validate", "LostFocus", "GotFocus", "Click 7 2958465"},
         "cmdCalcola"},
        {"a value the box refuses keeps the focus and presses nothing",
         [](frmModifica& f) { f.txtNumero.UserSet("95"); },
         {"Validate"},
         "txtNumero"},
        {"a picker's bound set as it is left",
         [](frmModifica& f) {
             f.DTPFine.SetFocus();
             f.DTPFine.UserSet("01/03/2023");
         },
         {"LostFocus DTPFine", "GotFocus", "Click  44986"},
         "cmdCalcola"},
        {"a disabled default button leaves the box as it is",
         [](frmModifica& f) {
             f.txtNumero.UserSet("7");
             f.cmdCalcola.SetEnabled(false);
         },
         {},
         "txtNumero"},
        {"a multi-line box keeps its Return",
         [](frmModifica& f) {
             f.txtNote.MultiLine = true;
             f.txtNote.SetFocus();
         },
         {},
         "txtNote"},
    };
    for (const Caso& c : casi) {
        frmModifica f;
        f.Show();
        ASSERT_EQ(f.ActiveControl(), &f.txtNumero) << c.come;
        c.modifica(f);
        f.eventi.clear();
        UserKey(f, vbKeyReturn);
        EXPECT_EQ(f.eventi, c.eventi) << c.come;
        ASSERT_NE(f.ActiveControl(), nullptr) << c.come;
        EXPECT_EQ(f.ActiveControl()->Name(), c.fuoco) << c.come;
        f.Unload();
    }
}

// Return ends a date being typed as leaving the picker would, whether or not a button takes
// the key: a half date is refused with the message on its format and dropped, the picker keeps
// its date and the focus, and the next figures typed begin a date of their own.
TEST_F(Fuoco, ReturnEndsADateBeingTypedWhereNoButtonCanBePressed) {
    struct Caso {
        const char* come;
        std::function<void(frmModifica&)> bottone;
    };
    const Caso casi[] = {
        {"the default button disabled", [](frmModifica& f) { f.cmdCalcola.SetEnabled(false); }},
        {"no default button", [](frmModifica& f) { f.cmdCalcola.SetDefault(false); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        frmModifica f;
        f.Show();
        c.bottone(f);
        const std::int32_t prima = f.DTPFine.Value();
        ASSERT_TRUE(f.DTPFine.UserFocus());
        platform.ClearEvents();
        f.DTPFine.UserType("1203");
        ASSERT_TRUE(f.DTPFine.Digitando());
        f.eventi.clear();
        UserKey(f, vbKeyReturn);
        ASSERT_EQ(platform.CountOf("MsgBox"), 1u);
        EXPECT_EQ(platform.EventsOf("MsgBox")[0].args[0], MessaggioFormatoData);
        EXPECT_FALSE(f.DTPFine.Digitando());
        EXPECT_EQ(f.DTPFine.Value(), prima);
        EXPECT_EQ(f.ActiveControl(), &f.DTPFine);
        EXPECT_TRUE(f.eventi.empty()) << "nothing pressed, nothing left";
        f.DTPFine.UserType("27061883");
        EXPECT_EQ(vb::FormatData(f.DTPFine.Value()), "27/06/1883");
        // A whole date typed is taken at its last figure; Return then has nothing to end.
        platform.ClearEvents();
        UserKey(f, vbKeyReturn);
        EXPECT_TRUE(platform.EventsOf("MsgBox").empty());
        f.Unload();
    }
}

TEST_F(Fuoco, AClickPutsTheFocusOnWhatItClicksAfterTheControlLeftEndsItsEdit) {
    frmModifica f;
    f.Show();
    f.txtNumero.UserSet("7");
    f.eventi.clear();
    // A label takes no focus: the box keeps it and hears nothing.
    EXPECT_TRUE(f.lblQuanti.UserFocus());
    EXPECT_TRUE(f.eventi.empty());
    EXPECT_TRUE(f.DTPFine.UserFocus());
    EXPECT_EQ(f.eventi, (std::vector<std::string>{"Validate", "LostFocus"}));
    EXPECT_EQ(f.ActiveControl(), &f.DTPFine);
    // Back in the box, a refused value keeps the focus there.
    f.txtNumero.UserFocus();
    f.txtNumero.UserSet("95");
    EXPECT_FALSE(f.cmdCalcola.UserFocus());
    EXPECT_EQ(f.ActiveControl(), &f.txtNumero);
    f.cmdCalcola.SetEnabled(false);
    f.eventi.clear();
    EXPECT_FALSE(f.cmdCalcola.UserFocus()) << "a disabled button takes no click";
    EXPECT_TRUE(f.eventi.empty());
}

// Three boxes in a row, the first moving on with Return, and a default button beside them.
class frmAvanti : public Form {
public:
    frmAvanti() : Form("frmAvanti") {
        cmdOk.SetDefault(true);
        cmdOk.Click = [this] { premuto = true; };
        for (TextBox* t : {&txtDa, &txtMisura}) {
            t->KeepsReturn = true;
            t->KeyPress = [t](int& key) { AvantiConInvio(*t, key); };
        }
        txtDa.Validate = [this](int& cancel) {
            cancel = rifiuta ? 1 : 0;
            rifiuta = false;
        };
    }
    TextBox txtDa{*this, "txtDa", {0, 0, 900, 285}};
    TextBox txtMisura{*this, "txtMisura", {0, 400, 900, 285}, "15"};
    TextBox txtQuanti{*this, "txtQuanti", {0, 800, 900, 285}, "240"};
    CommandButton cmdOk{*this, "cmdOk", {0, 1200, 900, 300}, "OK"};
    bool premuto = false;
    bool rifiuta = false; // the first number left in txtDa is refused
};

// Return in a box that moves on reaches the next box as Tab does, its whole text selected: the
// number typed there replaces what it held. A box that selects its text its own way as it
// takes the focus keeps its own selection; a move refused leaves the next box as it was.
TEST_F(Fuoco, ABoxReachedByReturnTakesTheNumberTypedInPlaceOfWhatItHeld) {
    struct Caso {
        const char* come;
        std::function<void(frmAvanti&)> prima;
        const char* fuoco;
        const char* misura; // the next box after "3" is typed in the box with the focus
    };
    const Caso casi[] = {
        {"the whole text replaced", [](frmAvanti&) {}, "txtMisura", "3"},
        {"the box's own selection",
         [](frmAvanti& f) {
             f.txtMisura.GotFocus = [&f] {
                 f.txtMisura.SelStart = 0;
                 f.txtMisura.SelLength = 1;
             };
         },
         "txtMisura", "35"},
        // Refused once: the user then clicks at the end of the next box's number and types on.
        {"the move refused",
         [](frmAvanti& f) { f.rifiuta = true; }, "txtDa", "153"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        frmAvanti f;
        c.prima(f);
        f.Show();
        ASSERT_EQ(f.ActiveControl(), &f.txtDa);
        f.txtDa.UserType("7");
        UserKey(f, vbKeyReturn);
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), c.fuoco);
        EXPECT_FALSE(f.premuto);
        if (f.ActiveControl() != &f.txtMisura) ASSERT_TRUE(f.txtMisura.UserFocus());
        f.txtMisura.UserType("3");
        EXPECT_EQ(f.txtMisura.Text(), c.misura);
        f.Unload();
    }
    // A second Return moves on again, and the next box takes its number in place of its own.
    frmAvanti f;
    f.Show();
    UserKey(f, vbKeyReturn);
    UserKey(f, vbKeyReturn);
    ASSERT_EQ(f.ActiveControl(), &f.txtQuanti);
    f.txtQuanti.UserType("6");
    EXPECT_EQ(f.txtQuanti.Text(), "6");
    f.Unload();
}

} // namespace

// A panel of options with an editable combo box, the panel's "Annulla" that only hides it and
// a window cancel button: a text no item names, typed into the box, is dropped by either way
// out (a click, Esc), which runs without a message; the box shows the item it showed before.
class frmUscite : public Form {
public:
    frmUscite() : Form("frmUscite") {
        for (const char* t : {"10", "20"}) cboSalto.AddItem(t);
        cmdChiudiPannello.SetCancel(true);
        for (CommandButton* b : {&cmdAnnulla, &cmdChiudiPannello, &cmdAltro})
            b->Click = [this, b] { premuti.push_back(b->Name()); };
    }
    ComboBox cboSalto{*this, "cboSalto", {0, 0, 900, 300}};
    CommandButton cmdAnnulla{*this, "cmdAnnulla", {0, 400, 900, 300}};
    CommandButton cmdChiudiPannello{*this, "cmdChiudiPannello", {1000, 400, 900, 300}, "x"};
    CommandButton cmdAltro{*this, "cmdAltro", {2000, 400, 900, 300}, "Altro"};
    std::vector<std::string> premuti;
};

TEST_F(Fuoco, AWayOutDropsATextTypedWithoutAMessage) {
    struct Caso {
        const char* come;
        std::function<void(frmUscite&)> esci;
        const char* premuto;
    };
    const Caso casi[] = {
        {"a click on Annulla", [](frmUscite& f) { if (f.cmdAnnulla.UserFocus()) f.cmdAnnulla.UserClick(); }, "cmdAnnulla"},
        {"Esc on the cancel button", [](frmUscite& f) { UserKey(f, vbKeyEscape); }, "cmdChiudiPannello"},
    };
    for (const Caso& c : casi) {
        frmUscite f;
        f.Show();
        f.cboSalto.UserFocus();
        f.cboSalto.UserSet("20");
        f.cboSalto.UserType("5");
        platform.ClearEvents();
        c.esci(f);
        EXPECT_EQ(f.premuti, std::vector<std::string>{c.premuto}) << c.come;
        EXPECT_TRUE(platform.EventsOf("MsgBox").empty()) << c.come;
        EXPECT_EQ(f.cboSalto.Text(), "20") << c.come;
        EXPECT_EQ(f.cboSalto.ListIndex(), 1) << c.come;
        EXPECT_FALSE(f.cboSalto.TextPending()) << c.come;
        // Any other button still refuses the text.
        f.cboSalto.UserFocus();
        f.cboSalto.UserType("5");
        EXPECT_FALSE(f.cmdAltro.UserFocus() && f.cmdAltro.UserClick()) << c.come;
        EXPECT_EQ(platform.CountOf("MsgBox"), 1u) << c.come;
        f.Unload();
    }
}
