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

using MenuRows = GuiFixture;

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
    auto& f = ui::app().Adopt(std::make_unique<frmMenuVoci>());
    f.Show();
    Settle();
    gui::FormWindow* window = Window(f);
    ASSERT_NE(window, nullptr);
    bool folded = false;
    ASSERT_GE(Rows(*window, folded).size(), 2u);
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

} // namespace
