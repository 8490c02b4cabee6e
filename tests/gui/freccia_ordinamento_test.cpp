// The sort mark of a list's heading on Qt's offscreen platform, as the system the windows were
// drawn for shows it: an arrow pointing up over a list in ascending order, down in descending.
#include "GuiFixture.h"

#include "ui/ListView.h"

#include <QHeaderView>
#include <QImage>
#include <QTableView>

namespace {

class frmOrdinata : public ui::Form {
public:
    frmOrdinata() : Form("frmOrdinata") {
        SetClientSize(4000, 3000);
        lvwRitardi.AddColumn("N.", 900);
        lvwRitardi.AddColumn("Rit.", 1500);
        lvwRitardi.SetSorted(true);
        lvwRitardi.SetSortKey(1);
        for (int n = 1; n <= 3; ++n) lvwRitardi.Add(std::to_string(n), {std::to_string(10 * n)});
    }
    ui::ListView lvwRitardi{*this, "lvwRitardi", {120, 120, 3600, 2400}};
};

// How the arrow in the heading of column c points: the widths of its dark rows, top to bottom,
// grow for one pointing up and shrink for one pointing down.
enum class Punta { Nessuna, Su, Giu };
Punta Freccia(QHeaderView& header, int c) {
    QImage image(header.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    header.render(&image);
    const int x0 = header.sectionViewportPosition(c), x1 = x0 + header.sectionSize(c);
    const QColor sfondo = image.pixelColor((x0 + x1) / 2, 3);
    std::vector<int> righe;
    for (int y = 2; y < image.height() - 2; ++y) {
        int scure = 0;
        // The arrow stands right of the caption, in the section's right half.
        for (int x = (x0 + x1) / 2; x < x1 - 2; ++x)
            if (image.pixelColor(x, y).lightness() < sfondo.lightness() - 30) ++scure;
        if (scure > 0) righe.push_back(scure);
    }
    if (righe.size() < 2 || righe.front() == righe.back()) return Punta::Nessuna;
    return righe.front() < righe.back() ? Punta::Su : Punta::Giu;
}

class FrecciaOrdinamento : public GuiFixture {};

TEST_F(FrecciaOrdinamento, TheHeadingPointsUpOverAnAscendingListAndDownOverADescendingOne) {
    auto& f = static_cast<frmOrdinata&>(ui::app().Adopt(std::make_unique<frmOrdinata>()));
    f.Show();
    Settle();
    auto* table = qobject_cast<QTableView*>(WidgetOf(f.lvwRitardi));
    ASSERT_NE(table, nullptr);
    struct Caso {
        int ordine; // the list's SortOrder: 0 ascending, 1 descending
        Punta attesa;
    };
    for (const Caso& c : {Caso{1, Punta::Giu}, Caso{0, Punta::Su}}) {
        f.lvwRitardi.SetSortOrder(c.ordine);
        Settle();
        EXPECT_EQ(Freccia(*table->horizontalHeader(), 1), c.attesa) << "SortOrder " << c.ordine;
    }
}

} // namespace
