// Owned windows on a real X screen with a window manager, over the demo folder: a window opened
// from the main window's menu, or from a button of another window, belongs to the window that
// opened it. A click into the owner gives the owner the keyboard but leaves the owned window in
// front of it; a click into the owned window gives it the keyboard; and the owned window is a
// window of its own, with its own taskbar entry, not a dialog or a tool window.
#include "ProgrammaSulloSchermo.h"

#include "gui/FormWindow.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HandlerErrors.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace schermo_x11;

class FinestrePossedute : public ProgrammaSulloSchermo {};

TEST_F(FinestrePossedute, AClickIntoTheOwnerLeavesTheOwnedWindowInFrontOfIt) {
    ui::Form* browser = nullptr;
    ui::Form* quarnel = nullptr;
    struct Caso {
        const char* cosa;
        std::function<ui::Form*()> proprietaria;
        std::function<ui::Form*()> apri; // opens the owned window, answers it
        std::string dove;                // the control the owner is clicked on; "" its own area
    } casi[] = {
        {"the archive browser, from the main window's menu", [&] { return principale; },
         [&] {
             Premi(*principale, "mnuEstrazioniConsulta");
             return browser = Aperta("frmConsultaEstrazioni");
         },
         ""},
        {"the browser's decine, cadenze and figure summary, while the browser steps back", [&] { return browser; },
         [&] {
             Premi(*browser, "cmdCadDecFig");
             return Aperta("frmDecCadFig");
         },
         "cmdPrecedente"},
        {"the ambo-delay method, from the main window's menu", [&] { return principale; },
         [&] {
             Premi(*principale, "mnuMetodiQuarnelRitAmbo");
             return quarnel = Aperta("frmPrevisioneAmbiQuarnel");
         },
         ""},
        {"the quadrature tool of the ambo-delay method", [&] { return quarnel; },
         [&] {
             Premi(*quarnel, "cmdQuadrature");
             return Aperta("frmQuadrature");
         },
         ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        ui::Form* posseduta = c.apri();
        ui::Form* proprietaria = c.proprietaria();
        ASSERT_NE(posseduta, nullptr);
        ASSERT_NE(proprietaria, nullptr);
        ASSERT_EQ(posseduta->Owner(), proprietaria);
        QWidget& davanti = *Win(*posseduta);
        QWidget& dietro = *Win(*proprietaria);
        ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(davanti); })) << "the window opened has the keyboard";

        const QPoint punto = Punto(*proprietaria, c.dove);
        ASSERT_FALSE(punto.isNull());
        Scosta(*posseduta, punto);
        ASSERT_FALSE(davanti.frameGeometry().contains(punto));
        ASSERT_TRUE(Clicca(punto));
        EXPECT_TRUE(Aspetta([&] { return Attiva() == Finestra(dietro); })) << "the owner clicked has the keyboard";
        AttendiEventi();
        EXPECT_GT(Posto(davanti), Posto(dietro)) << "the owned window stays in front of its owner";

        // A click into the owned window gives it the keyboard back.
        ASSERT_TRUE(Clicca(Punto(*posseduta, "")));
        EXPECT_TRUE(Aspetta([&] { return Attiva() == Finestra(davanti); })) << "the owned window clicked has the keyboard";
        EXPECT_TRUE(Aspetta([&] { return QGuiApplication::focusWindow() == davanti.windowHandle(); }));
        EXPECT_GT(Posto(davanti), Posto(dietro));

        // A normal window with its own taskbar entry, not a dialog or a tool window.
        const auto tipi = Valori(Finestra(davanti), "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        ASSERT_FALSE(tipi.empty());
        EXPECT_EQ(tipi.front(), Atomo("_NET_WM_WINDOW_TYPE_NORMAL"));
        const auto stati = Valori(Finestra(davanti), "_NET_WM_STATE", XCB_ATOM_ATOM);
        EXPECT_EQ(std::count(stati.begin(), stati.end(), Atomo("_NET_WM_STATE_SKIP_TASKBAR")), 0);
    }
}

// The archive browser's "Esci" after a step typed that the list does not hold ("15"), with the
// user's own clicks and keys: the window closes at once, without a message.
TEST_F(FinestrePossedute, TheBrowsersExitLeavesAtOnceAfterAStepThatIsNoItem) {
    Premi(*principale, "mnuEstrazioniConsulta");
    ui::Form* browser = Aperta("frmConsultaEstrazioni");
    ASSERT_NE(browser, nullptr);
    QWidget& finestra = *Win(*browser);
    ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(finestra); }));
    // A message box that comes is noted and closed, so that nothing waits on it.
    std::vector<std::string> messaggi;
    QTimer guardia;
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messaggi.push_back(box->text().toStdString());
            box->accept();
        }
    });
    guardia.start(50);
    // Into the box's text, clear of its arrow, which would drop the list down.
    auto* casella = qobject_cast<QComboBox*>(Win(*browser)->WidgetOf(*browser->FindControl("cboSalto")));
    ASSERT_TRUE(casella && casella->lineEdit());
    ASSERT_TRUE(Clicca(casella->lineEdit()->mapToGlobal(casella->lineEdit()->rect().center())));
    AttendiEventi();
    ASSERT_TRUE(Tasto("ctrl+a") && Digita("15"));
    auto* salto = static_cast<ui::ComboBox*>(browser->FindControl("cboSalto"));
    ASSERT_TRUE(Aspetta([&] { return salto->Text() == "15"; })) << salto->Text();
    ASSERT_TRUE(Clicca(Punto(*browser, "cmdEsci")));
    EXPECT_TRUE(Aspetta([&] { return !ui::app().FindLoaded("frmConsultaEstrazioni"); })) << "the window stays";
    EXPECT_EQ(messaggi, std::vector<std::string>{});
}

// A number refused as its box is left by Tab ("91" in the free search's report): the message
// is answered, the focus goes back to that box, and the box Tab went to shows no caret of its
// own beside the focused one's, however long it is looked at (a caret blinks: half a second on).
TEST_F(FinestrePossedute, TheBoxLeftForOneThatRefusedItsNumberShowsNoCaret) {
    Premi(*principale, "mnuCicloRicerca2RUote");
    ui::Form* ricerca = Aperta("frmRicercaLiberaDoppia");
    ASSERT_NE(ricerca, nullptr);
    Premi(*ricerca, "cmdReport");
    ui::Form* report = Aperta("frmReportRicercaLibera");
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(Aspetta([&] { return Attiva() == Finestra(*Win(*report)); }));
    auto* prima = qobject_cast<QLineEdit*>(Win(*report)->WidgetOf(*report->FindControl("txtNumeroDaCercare", 1)));
    auto* seconda = qobject_cast<QLineEdit*>(Win(*report)->WidgetOf(*report->FindControl("txtNumeroDaCercare", 2)));
    ASSERT_TRUE(prima && seconda);
    ASSERT_TRUE(Clicca(prima->mapToGlobal(prima->rect().center())));
    ASSERT_TRUE(Aspetta([&] { return prima->hasFocus(); }));
    // The message, answered as the user does, with Return once it has the keyboard (from its own
    // loop, which the program waits in).
    std::vector<std::string> messaggi;
    QTimer guardia;
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || Attiva() != Finestra(*box) || messaggi.size() > 5) return;
        messaggi.push_back(box->text().toStdString());
        Tasto("Return");
    });
    guardia.start(50);
    ASSERT_TRUE(Digita("91") && Tasto("Tab"));
    ASSERT_TRUE(Aspetta([&] { return !messaggi.empty() && !QApplication::activeModalWidget() && prima->hasFocus(); }));
    EXPECT_EQ(messaggi, std::vector<std::string>{"Numero errato"});
    EXPECT_EQ(prima->text().toStdString(), "91");
    ASSERT_TRUE(seconda->text().isEmpty());
    // The empty box is its pale ground inside a grey frame: a caret is a dark line inside it.
    int caret = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 1300 && caret == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const QImage disegno = seconda->grab().toImage();
        for (int y = 2; y < disegno.height() - 2; ++y)
            for (int x = 2; x < disegno.width() - 2; ++x)
                if (qGray(disegno.pixel(x, y)) < 100) ++caret;
    }
    EXPECT_EQ(caret, 0) << "a caret in the box the focus left";
    EXPECT_TRUE(prima->hasFocus());
}

} // namespace
