// The control that holds the focus as a window first shows, and where Return goes from it:
// the same rule on the screen and without one. Return right after opening presses the
// window's default button or nothing.
#include "UiFixture.h"

#include "ui/Constants.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/PictureBox.h"
#include "ui/Tasti.h"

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

} // namespace
