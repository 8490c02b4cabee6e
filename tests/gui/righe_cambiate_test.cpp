// A list view's row changed in place, long after the list was filled, on Qt's offscreen
// platform: the list is drawn again on the screen by itself, whatever the window changed in
// the row (a text, a cell's colour or bold, the row's colour, its tick), with no word from the
// window to the list.
#include "GuiFixture.h"

#include "ui/ListView.h"

#include <QEvent>
#include <QTableView>

#include <functional>
#include <string>

namespace {

class frmRighe : public ui::Form {
public:
    frmRighe() : Form("frmRighe") {
        SetClientSize(6000, 4500);
        lvwRighe.AddColumn("Ruota", 1200);
        lvwRighe.AddColumn("Sortite", 1800);
        lvwRighe.Checkboxes = true;
        for (const char* r : {"BA", "CA", "FI"}) lvwRighe.Add(r, {"  60,0 %"});
    }
    ui::ListView lvwRighe{*this, "lvwRighe", {120, 120, 4800, 3000}};
};

// Counts the times a widget is painted.
class Pitture : public QObject {
public:
    explicit Pitture(QWidget& w) { w.installEventFilter(this); }
    int volte = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++volte;
        return false;
    }
};

class RigheCambiate : public GuiFixture {};

TEST_F(RigheCambiate, ARowChangedInPlaceIsDrawnAgainOnTheScreen) {
    auto& f = static_cast<frmRighe&>(ui::app().Adopt(std::make_unique<frmRighe>()));
    f.Show();
    Settle();
    auto* table = qobject_cast<QTableView*>(WidgetOf(f.lvwRighe));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    Pitture pitture(*table->viewport());

    struct Caso {
        const char* cosa;
        std::function<void(ui::ListItem&)> cambia;
        int colonna;
        std::string testo; // what the screen's model then gives for the cell, "" for no text check
    } casi[] = {
        {"a sub-item's text", [](ui::ListItem& r) { r.SetSubItem(1, "  6 / 10"); }, 1, "  6 / 10"},
        {"the item's own text", [](ui::ListItem& r) { r.cells[0].Text = "NZ"; }, 0, "NZ"},
        {"a cell's colour and bold", [](ui::ListItem& r) { r.SetCellStyle(1, ui::vbRed); }, 1, ""},
        {"the row's colour", [](ui::ListItem& r) { r.SetForeColor(ui::vbBlue); }, 0, ""},
        {"the row's bold", [](ui::ListItem& r) { r.SetBold(true); }, 0, ""},
        {"the row's tick", [](ui::ListItem& r) { r.Checked = true; }, 0, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        Settle();
        pitture.volte = 0;
        c.cambia(f.lvwRighe.Item(2));
        ASSERT_TRUE(WaitFor([&] { return pitture.volte > 0; }, 1000)) << "the list is not drawn again";
        if (!c.testo.empty())
            EXPECT_EQ(table->model()->index(1, c.colonna).data().toString().toStdString(), c.testo);
    }
    // The row drawn is the one the list holds: bold, ticked, red in its second cell.
    const QModelIndex cella = table->model()->index(1, 1);
    EXPECT_TRUE(cella.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(cella.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(table->model()->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

} // namespace
