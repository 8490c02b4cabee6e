// The main window's menu bar by keyboard on the offscreen screen, in each game: Alt and the
// letter of each title open that title's menu, and Alt then Right reach every title in turn
// across the rows of the bar, coming back to the first.
#include "ProgrammaDemo.h"

#include "gui/FormWindow.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HandlerErrors.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

namespace {

using MenuPrincipale = ProgrammaDemo;

// The title lit in whichever row of the bar, and whether its menu is open.
std::string Acceso(gui::FormWindow& window) {
    QString title;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (bar->activeAction()) title = bar->activeAction()->text();
    return (QApplication::activePopupWidget() ? title + " (open)" : title).toStdString();
}

// The window in front with the keyboard: the period panel, a tool window of it, may have it.
bool Attiva(gui::FormWindow& window) {
    window.activateWindow();
    window.windowHandle()->requestActivate();
    for (int i = 0; i < 100 && QGuiApplication::focusWindow() != window.windowHandle(); ++i) QTest::qWait(10);
    return QGuiApplication::focusWindow() == window.windowHandle();
}

void Chiudi() {
    for (int i = 0; i < 3; ++i) {
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        if (to) QTest::keyClick(to, Qt::Key_Escape);
        AttendiEventi();
    }
}

TEST_F(MenuPrincipale, EveryTitleOpensByItsLetterAndTheArrowsReachThemAll) {
    ASSERT_EQ(quintara::Main({}), 0);
    AttendiEventi();
    ui::Form* principale = ui::app().FindLoaded("frmMain");
    ASSERT_NE(principale, nullptr);
    if (ui::Form* tip = ui::app().FindLoaded("frmTip")) tip->Unload();
    gui::FormWindow* window = platform->Windows().FindWindow(*principale);
    ASSERT_NE(window, nullptr);
    for (int gioco : {0, 1, 2}) {
        {
            ui::HandlerFrame frame;
            principale->FindControl("cboGioco")->UserSet("#" + std::to_string(gioco));
        }
        AttendiEventi();
        std::vector<std::string> titoli;
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            for (QAction* a : bar->actions())
                if (a->isVisible()) titoli.push_back(a->text().toStdString());
        ASSERT_GE(titoli.size(), 6u) << "game " << gioco;
        // Alt and each title's letter.
        for (const std::string& titolo : titoli) {
            const auto e = titolo.find('&');
            ASSERT_NE(e, std::string::npos) << titolo;
            ASSERT_TRUE(Attiva(*window));
            QWidget* to = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(to, titolo[e + 1], Qt::AltModifier);
            AttendiEventi();
            EXPECT_EQ(Acceso(*window), titolo + " (open)") << "Alt+" << titolo[e + 1] << ", game " << gioco;
            Chiudi();
        }
        // Alt alone, then Right as far as the first title again; a menu opened on the way stays
        // open and Right goes on from it.
        ASSERT_TRUE(Attiva(*window));
        QWidget* to = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyPress(to, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(to, Qt::Key_Alt);
        AttendiEventi();
        std::vector<std::string> visti;
        for (std::size_t i = 0; i <= titoli.size(); ++i) {
            std::string acceso = Acceso(*window);
            if (const auto o = acceso.find(" (open)"); o != std::string::npos) acceso.erase(o);
            visti.push_back(acceso);
            QWidget* dove = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
            ASSERT_NE(dove, nullptr);
            QTest::keyClick(dove, Qt::Key_Right);
            AttendiEventi();
        }
        std::vector<std::string> attesi = titoli;
        attesi.push_back(titoli.front());
        EXPECT_EQ(visti, attesi) << "game " << gioco;
        Chiudi();
    }
}

} // namespace
