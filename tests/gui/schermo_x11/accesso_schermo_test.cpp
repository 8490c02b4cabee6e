// Access keys on the real X screen, which the screen's shortcuts deliver before the key reaches the
// window: while a calculation polls Esc they wait with the clicks and the other keys, and the
// calculation's own window hears them only once it is done.
#include "ProgrammaSulloSchermo.h"

#include "ui/App.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Platform.h"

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

} // namespace
