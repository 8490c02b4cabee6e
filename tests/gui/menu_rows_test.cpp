// A menu bar too long for its window wraps onto more rows, as the system's did, and every
// menu stays on the screen; the client area keeps the size the form gives it.
#include "GuiFixture.h"

#include "ui/Menu.h"

#include <QMenuBar>
#include <QToolButton>

namespace {

class frmMenuLunghi : public ui::Form {
public:
    frmMenuLunghi() : Form("frmMenuLunghi") {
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

} // namespace
