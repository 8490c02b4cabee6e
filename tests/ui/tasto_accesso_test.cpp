// Alt with a key, as the scenario runner and the screen press it: a letter or a figure that a
// caption marks is that control's access key; any other key (an F-key, a key of the keypad) goes on
// to the window's key events, whatever letter its code would read as.
#include "UiFixture.h"

#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Tasti.h"

#include <string>
#include <vector>

using namespace ui;

namespace {

constexpr int Alt = 4;

class frmTasti : public Form {
public:
    frmTasti() : Form("frmTasti") {
        SetKeyPreview(true);
        KeyDown = [this](int& key, int shift) { log.push_back("KeyDown " + std::to_string(key) + " " + std::to_string(shift)); };
        for (CommandButton* b : {&cmdSalva, &cmdApri, &cmdEsci, &cmdRuota})
            b->Click = [this, b] { log.push_back(b->Name()); };
    }
    TextBox txtNumero{*this, "txtNumero", {0, 0, 900, 300}};
    CommandButton cmdSalva{*this, "cmdSalva", {0, 400, 900, 300}, "&Salva"};
    CommandButton cmdApri{*this, "cmdApri", {1000, 400, 900, 300}, "&Apri"};
    CommandButton cmdEsci{*this, "cmdEsci", {2000, 400, 900, 300}, "&Esci"};
    CommandButton cmdRuota{*this, "cmdRuota", {3000, 400, 900, 300}, "&1 ruota"};
    std::vector<std::string> log;
};

class TastoAccesso : public UiFixture {};

TEST_F(TastoAccesso, OnlyALetterOrAFigureWithAltIsAnAccessKey) {
    struct Caso {
        const char* cosa;
        int codice;
        std::vector<std::string> atteso;
    } casi[] = {
        {"S", 'S', {"cmdSalva"}},
        {"A", 'A', {"cmdApri"}},
        {"1", '1', {"cmdRuota"}},
        {"F4, whose code is an s", vbKeyF1 + 3, {"KeyDown 115 4"}},
        {"F1, whose code is a p", vbKeyF1, {"KeyDown 112 4"}},
        {"the keypad's 1, whose code is an a", 97, {"KeyDown 97 4"}},
        {"the keypad's 5, whose code is an e", 101, {"KeyDown 101 4"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        auto& f = form<frmTasti>();
        f.Show();
        ui::Fuoco(f.txtNumero);
        f.log.clear();
        EXPECT_TRUE(UserKey(f, c.codice, Alt));
        EXPECT_EQ(f.log, c.atteso);
        f.Unload();
    }
}

class frmLettera : public Form {
public:
    frmLettera() : Form("frmLettera") {
        for (CommandButton* b : {&cmdLungo, &cmdUno, &cmdUndici, &cmdUltimo}) b->Click = [this, b] { log.push_back(b->Name()); };
    }
    CommandButton cmdLungo{*this, "cmdLungo", {0, 0, 900, 300}, "&Lungo"};
    CommandButton cmdUno{*this, "cmdUno", {0, 400, 900, 300}, "&Uno"};
    CommandButton cmdUndici{*this, "cmdUndici", {0, 800, 900, 300}, "&Undici"};
    CommandButton cmdUltimo{*this, "cmdUltimo", {0, 1200, 900, 300}, "&Ultimo"};
    std::vector<std::string> log;
};

// Uno, Undici and Ultimo all mark U: from Lungo, Alt+U three times walks them in turn, clicking none;
// from Undici clicked, Alt+U goes on to Ultimo, then back to Uno (the walk the screen makes).
TEST_F(TastoAccesso, ALetterSeveralCaptionsMarkMovesTheFocusToTheNextOfThemAfterTheFocus) {
    auto& f = form<frmLettera>();
    f.Show();
    ASSERT_TRUE(f.cmdLungo.UserFocus() && f.cmdLungo.UserClick());
    for (Control* atteso : {&f.cmdUno, &f.cmdUndici, &f.cmdUltimo}) {
        EXPECT_TRUE(UserKey(f, 'U', Alt));
        EXPECT_EQ(f.ActiveControl(), atteso) << atteso->Name();
    }
    ASSERT_TRUE(f.cmdUndici.UserFocus() && f.cmdUndici.UserClick());
    for (Control* atteso : {&f.cmdUltimo, &f.cmdUno}) {
        EXPECT_TRUE(UserKey(f, 'U', Alt));
        EXPECT_EQ(f.ActiveControl(), atteso) << atteso->Name();
    }
    EXPECT_EQ(f.log, (std::vector<std::string>{"cmdLungo", "cmdUndici"}));
}

} // namespace
