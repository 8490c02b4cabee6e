// Access keys on the real X screen, which the screen's shortcuts deliver before the key reaches the
// window: while a calculation polls Esc they wait with the clicks and the other keys, and the
// calculation's own window hears them only once it is done; a letter that several captions mark
// moves the focus to the next of them after the focus, as the scenario runner's key does.
#include "ProgrammaSulloSchermo.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QElapsedTimer>

#include <string>
#include <vector>

namespace {

using namespace schermo_x11;

class frmAccesso : public ui::Form {
public:
    frmAccesso() : Form("frmAccesso") {
        SetCaption("Accesso");
        SetClientSize(6000, 3000);
        // A calculation that polls Esc as the program's do, while the user presses Alt+S.
        cmdLungo.Click = [this] {
            log.push_back("inizio");
            Tasto("alt+s");
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 1500) ui::app().platform().EscPressed();
            log.push_back("fine");
        };
        cmdStampa.Click = [this] { log.push_back("cmdStampa"); };
    }
    std::vector<std::string> log;

    ui::CommandButton cmdLungo{*this, "cmdLungo", {300, 300, 1500, 450}, "&Lungo"};
    ui::CommandButton cmdStampa{*this, "cmdStampa", {300, 900, 1500, 450}, "&Stampa"};
    ui::CommandButton cmdUno{*this, "cmdUno", {2100, 300, 1500, 450}, "&Uno"};
    ui::CommandButton cmdUndici{*this, "cmdUndici", {2100, 900, 1500, 450}, "&Undici"};
    ui::CommandButton cmdUltimo{*this, "cmdUltimo", {2100, 1500, 1500, 450}, "&Ultimo"};
};

class AccessoSchermo : public ProgrammaSulloSchermo {
protected:
    void SetUp() override {
        ProgrammaSulloSchermo::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        f = &ui::form<frmAccesso>();
        f->Show();
        ASSERT_TRUE(Mostrata(*f));
        ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(*Win(*f)); }));
    }
    frmAccesso* f = nullptr;
};

// Lungo clicked, Alt+S pressed while it runs: Stampa's click comes after the calculation's end.
TEST_F(AccessoSchermo, AnAccessKeyPressedDuringACalculationWaitsForItsEnd) {
    ASSERT_TRUE(Clicca(Punto(*f, "cmdLungo")));
    EXPECT_TRUE(Aspetta([&] { return f->log.size() == 3; }, 5000));
    EXPECT_EQ(f->log, (std::vector<std::string>{"inizio", "fine", "cmdStampa"}));
}

// Uno, Undici and Ultimo all mark U: from Lungo, Alt+U three times walks them in turn, clicking none;
// from Undici clicked, Alt+U goes on to Ultimo, then back to Uno, as the runner's key does from the
// same focus (the runner's side has the same walk).
TEST_F(AccessoSchermo, ALetterSeveralCaptionsMarkMovesTheFocusToTheNextOfThemAfterTheFocus) {
    for (ui::Control* c : f->Controls()) c->Click = [this, c] { f->log.push_back(c->Name()); };
    const auto fuoco = [&](ui::Control& c) {
        return Aspetta([&] { return f->ActiveControl() == &c && QApplication::focusWidget() == Win(*f)->WidgetOf(c); });
    };
    ASSERT_TRUE(Clicca(Punto(*f, "cmdLungo")));
    ASSERT_TRUE(fuoco(f->cmdLungo));
    const auto passo = [&](ui::Control& atteso) {
        ASSERT_TRUE(Tasto("alt+u"));
        EXPECT_TRUE(fuoco(atteso)) << "not on " << atteso.Name() << " but on " << f->ActiveControl()->Name();
    };
    passo(f->cmdUno);
    passo(f->cmdUndici);
    passo(f->cmdUltimo);
    ASSERT_TRUE(Clicca(Punto(*f, "cmdUndici")));
    ASSERT_TRUE(fuoco(f->cmdUndici));
    passo(f->cmdUltimo);
    passo(f->cmdUno);
    EXPECT_EQ(f->log, (std::vector<std::string>{"cmdLungo", "cmdUndici"}));
}

} // namespace
