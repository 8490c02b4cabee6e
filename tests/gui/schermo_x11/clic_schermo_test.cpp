// The user's clicks and keys on a real X screen that the scenario runner cannot see, since it calls
// the handlers itself: the main window's status bar, and the access keys, which the screen's
// shortcuts deliver, over a value the box being left refuses.
#include "ProgrammaSulloSchermo.h"

#include "shell/frmMain.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using namespace schermo_x11;

class ClicSchermo : public ProgrammaSulloSchermo {
protected:
    // A message box that comes is noted and closed, so that nothing waits on it.
    void SorvegliaMessaggi() {
        QObject::connect(&guardia, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messaggi.push_back(box->text().toStdString());
                box->accept();
            }
        });
        guardia.start(50);
    }
    QTimer guardia;
    std::vector<std::string> messaggi;
};

// "Riduci" clicked: the main window becomes the strip, the panel reads "Espandi"; clicked again,
// the window comes back to its size.
TEST_F(ClicSchermo, TheStatusBarsClickSwitchesTheMainWindowBetweenItsSizeAndTheStrip) {
    auto& barra = static_cast<ui::StatusBar&>(*principale->FindControl("sbStatusBar"));
    ASSERT_EQ(barra.PanelText(1), "Riduci");
    const int altezza = principale->Height();
    QWidget* widget = Win(*principale)->WidgetOf(barra);
    ASSERT_NE(widget, nullptr);
    // Inside the first panel, clear of its edge.
    const auto primoPannello = [&] { return widget->mapToGlobal(QPoint(12, widget->height() / 2)); };
    ASSERT_TRUE(Clicca(primoPannello()));
    EXPECT_TRUE(Aspetta([&] { return barra.PanelText(1) == "Espandi"; })) << barra.PanelText(1);
    EXPECT_LT(principale->Height(), altezza);
    AttendiEventi();
    ASSERT_TRUE(Clicca(primoPannello()));
    EXPECT_TRUE(Aspetta([&] { return barra.PanelText(1) == "Riduci"; })) << barra.PanelText(1);
    EXPECT_EQ(principale->Height(), altezza);
}

// Frequenze, the numbers to find: 95 typed, then Alt+N ("per numero") and a click on "per numero":
// the message on the number each time, the order and the grid as they were, the focus in the box.
TEST_F(ClicSchermo, AnAccessKeyOrAClickOnAnOptionOverANumberTheBoxRefusesDoesNothing) {
    Premi(*principale, "mnuStatFrequenze");
    ui::Form* f = Aperta("frmFrequenze");
    ASSERT_NE(f, nullptr);
    SorvegliaMessaggi();
    Premi(*f, "cmdCalcola");
    AttendiEventi();
    ASSERT_TRUE(f->FindControl("cmdStampa")->Enabled());
    Premi(*f, "cmdTrova");
    AttendiEventi();
    ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(*Win(*f)); }));
    ui::Control* casella = f->FindControl("txtEstratto", 1);
    ASSERT_TRUE(Aspetta([&] { return f->ActiveControl() == casella; }));
    ASSERT_TRUE(Digita("95"));
    auto& numero = static_cast<ui::OptionButton&>(*f->FindControl("optNumero"));
    for (const char* cosa : {"alt+n", "click"}) {
        SCOPED_TRACE(cosa);
        messaggi.clear();
        ASSERT_TRUE(std::string(cosa) == "click" ? Clicca(Punto(*f, "optNumero")) : Tasto(cosa));
        EXPECT_TRUE(Aspetta([&] { return !messaggi.empty(); })) << "no message";
        AttendiEventi();
        EXPECT_EQ(messaggi, std::vector<std::string>{"inserisci un numero tra 1 e 90 !"});
        EXPECT_FALSE(numero.Value());
        EXPECT_TRUE(f->FindControl("cmdStampa")->Enabled()) << "the results are gone";
        EXPECT_EQ(f->ActiveControl(), casella);
    }
}

} // namespace
