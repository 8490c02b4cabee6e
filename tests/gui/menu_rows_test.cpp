// A menu bar too long for its window wraps onto more rows, as the system's did, and every
// menu stays on the screen; the client area keeps the size the form gives it.
#include "GuiFixture.h"

#include "ui/Menu.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

class frmMenuLunghi : public ui::Form {
public:
    explicit frmMenuLunghi(const char* name = "frmMenuLunghi") : Form(name) {
        SetCaption("Menu");
        SetClientSize(3000, 1500);
    }
    ui::Menu mnuEstrazioni{*this, "mnuEstrazioni", "&Estrazioni"};
    ui::Menu mnuStatistiche{*this, "mnuStatistiche", "&Statistiche"};
    ui::Menu mnuSistemi{*this, "mnuSistemi", "S&istemi e giocate"};
    ui::Menu mnuStrumenti{*this, "mnuStrumenti", "S&trumenti"};
    ui::Menu mnuAiuto{*this, "mnuAiuto", "&Aiuto"};
};

// The menus of each row, by caption, and whether any row folds menus behind its extension.
std::vector<QStringList> Rows(gui::FormWindow& window, bool& folded) {
    std::vector<QStringList> rows;
    folded = false;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        if (bar->isHidden()) continue;
        QStringList row;
        for (QAction* a : bar->actions()) {
            row << a->text();
            QRect r = bar->actionGeometry(a);
            if (r.isEmpty() || r.right() >= bar->width()) folded = true;
        }
        rows.push_back(row);
    }
    return rows;
}

class MenuRows : public GuiFixture {
protected:
    // The window shown, its bar wrapped onto two rows or more; null when it is not.
    gui::FormWindow* ShownWrapped(ui::Form& f) {
        f.Show();
        Settle();
        gui::FormWindow* window = Window(f);
        bool folded = false;
        return window && Rows(*window, folded).size() >= 2 ? window : nullptr;
    }
};

TEST_F(MenuRows, ATooLongBarWrapsAndUnwrapsWithTheWindowsWidth) {
    auto& f = ui::app().Adopt(std::make_unique<frmMenuLunghi>());
    f.Show();
    Settle();
    gui::FormWindow* window = Window(f);
    ASSERT_NE(window, nullptr);
    bool folded = false;
    auto rows = Rows(*window, folded);
    EXPECT_FALSE(folded);
    ASSERT_GE(rows.size(), 2u);
    QStringList all;
    for (const auto& r : rows) all << r;
    EXPECT_EQ(all, (QStringList{"&Estrazioni", "&Statistiche", "S&istemi e giocate", "S&trumenti", "&Aiuto"}));
    EXPECT_EQ(window->Client()->size(), QSize(200, 100)) << "the rows take the window's height, not the client's";

    f.Move(f.Left(), f.Top(), 12000, f.Height());
    Settle();
    rows = Rows(*window, folded);
    EXPECT_FALSE(folded);
    EXPECT_EQ(rows.size(), 1u);
}

class frmMenuVoci : public frmMenuLunghi {
public:
    frmMenuVoci() : frmMenuLunghi("frmMenuVoci") {}
    ui::Menu mnuE1{mnuEstrazioni, "mnuE1", "Consulta"};
    ui::Menu mnuS1{mnuStatistiche, "mnuS1", "Ritardi"};
    ui::Menu mnuI1{mnuSistemi, "mnuI1", "Sistemi"};
    ui::Menu mnuT1{mnuStrumenti, "mnuT1", "Opzioni"};
    ui::Menu mnuA1{mnuAiuto, "mnuA1", "Sommario"};
};

TEST_F(MenuRows, TheArrowKeysWalkEveryMenuOfEveryRow) {
    gui::FormWindow* window = ShownWrapped(ui::app().Adopt(std::make_unique<frmMenuVoci>()));
    ASSERT_NE(window, nullptr);
    window->MenuBar()->setActiveAction(window->MenuBar()->actions().first());
    Settle();
    auto open = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu ? menu->title() : QString();
    };
    QStringList seen{open()};
    for (int i = 0; i < 5; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "after " << seen.join(", ").toStdString();
        QTest::keyClick(popup, Qt::Key_Right);
        Settle();
        seen << open();
    }
    EXPECT_EQ(seen, (QStringList{"&Estrazioni", "&Statistiche", "S&istemi e giocate", "S&trumenti", "&Aiuto", "&Estrazioni"}));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Left);
    Settle();
    EXPECT_EQ(open(), "&Aiuto") << "Left goes back across the rows";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    Settle();
}

// Alt pressed and let go alone lights the first title without opening it; Right and Left
// then reach every title of every row in turn: within a row they light the next title, into
// the next row they open its menu and go on from menu to menu; Esc closes the menu and
// leaves its title lit, and the arrows open the menus they reach from there.
TEST_F(MenuRows, AltAndTheArrowsReachEveryTitleOfEveryRow) {
    gui::FormWindow* window = ShownWrapped(ui::app().Adopt(std::make_unique<frmMenuVoci>()));
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(WaitFor([window] { return window->isActiveWindow(); }));
    // The title lit, in whichever row, and whether its menu is open.
    auto lit = [window] {
        QString title;
        for (QMenuBar* bar : window->findChildren<QMenuBar*>())
            if (bar->activeAction()) title = bar->activeAction()->text();
        return (QApplication::activePopupWidget() ? title + " (open)" : title).toStdString();
    };
    auto press = [](Qt::Key key) {
        QWidget* to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to, key);
        Settle();
    };
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focus, Qt::Key_Alt);
    Settle();
    std::vector<std::string> seen{lit()};
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Right, "&Statistiche"},       {Qt::Key_Right, "S&istemi e giocate (open)"},
        {Qt::Key_Right, "S&trumenti (open)"},   {Qt::Key_Right, "&Aiuto (open)"},
        {Qt::Key_Right, "&Estrazioni (open)"},  {Qt::Key_Escape, "&Estrazioni"},
        {Qt::Key_Left, "&Aiuto (open)"},        {Qt::Key_Escape, "&Aiuto"},
        {Qt::Key_Left, "S&trumenti (open)"},    {Qt::Key_Left, "S&istemi e giocate (open)"},
        {Qt::Key_Left, "&Statistiche (open)"}};
    std::vector<std::string> expected{"&Estrazioni"};
    for (const auto& [key, title] : keys) {
        press(key);
        seen.push_back(lit());
        expected.push_back(title);
    }
    EXPECT_EQ(seen, expected);
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
}

} // namespace
