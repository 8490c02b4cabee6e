// A list view's picture under its rows on Qt's offscreen platform: bands drawn in a picture
// box as high as a row of the list, white first, then pale green, lie under the rows they
// belong to, below the last row too, and scroll with the rows.
#include "GuiFixture.h"

#include "gui/Convert.h"
#include "ui/ListView.h"
#include "ui/PictureBox.h"

#include <QImage>
#include <QScrollBar>
#include <QTableView>

namespace {

constexpr ui::Color VerdeBande = ui::RGB(227, 241, 226);

class frmBande : public ui::Form {
public:
    frmBande() : Form("frmBande") {
        SetClientSize(6000, 4500);
        lvwRisultati.AddColumn("Numero", 1500);
        lvwRisultati.AddColumn("Punteggio", 1500);
        picBande.SetVisible(false);
    }
    // Bands of the list's row height, from the top of the list, as the scoring windows draw them.
    void Bande() {
        ui::DrawingSurface& s = picBande.Surface();
        s.Font = lvwRisultati.Font();
        s.ScaleMode = ui::vbPixels;
        const double banda = s.TextHeight("|") + 4;
        picBande.Move(0, 0, lvwRisultati.Width(), 40 * 2 * int(banda) * ui::TwipsPerPixel);
        bool verde = false;
        for (double y = 0; y < s.ScaleHeight(); y += banda, verde = !verde)
            s.Line(0, y, s.ScaleWidth() - 1, y + banda - 1, verde ? VerdeBande : ui::vbWhite, ui::LineBox::BF);
        lvwRisultati.SetPicture(picBande.Ops());
    }
    ui::ListView lvwRisultati{*this, "lvwRisultati", {120, 120, 3600, 3000}};
    ui::PictureBox picBande{*this, "picBande", {0, 0, 3600, 3000}};
};

class ListaConSfondo : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        f = &static_cast<frmBande&>(ui::app().Adopt(std::make_unique<frmBande>()));
        f->Show();
        Settle();
        table = qobject_cast<QTableView*>(WidgetOf(f->lvwRisultati));
        ASSERT_NE(table, nullptr);
    }
    // The colour in the middle of the first column's cell of row r (from 0) on screen, at
    // the right of its text.
    ui::Color ColourOfRow(const QImage& image, int r) {
        const QRect cell = table->visualRect(table->model()->index(r, 0));
        return gui::FromQColor(image.pixelColor(cell.right() - 4, cell.center().y()));
    }
    frmBande* f = nullptr;
    QTableView* table = nullptr;
};

TEST_F(ListaConSfondo, TheBandsLieUnderTheirRowsWhiteFirstAndScrollWithThem) {
    for (int n = 1; n <= 40; ++n) f->lvwRisultati.Add("      " + std::to_string(n), {"0"});
    f->Bande();
    Settle();
    QImage image = table->viewport()->grab().toImage();
    const int visibili = table->rowAt(table->viewport()->height() - 1);
    ASSERT_GT(visibili, 4) << "several rows in sight";
    for (int r = 0; r < visibili; ++r)
        EXPECT_EQ(ColourOfRow(image, r), r % 2 == 0 ? ui::vbWhite : VerdeBande) << "row " << r + 1;

    // Three rows down: the fourth row, pale green, is the top one and keeps its colour.
    table->verticalScrollBar()->setValue(3);
    Settle();
    image = table->viewport()->grab().toImage();
    ASSERT_EQ(table->rowAt(0), 3);
    for (int r = 3; r < 3 + 4; ++r) EXPECT_EQ(ColourOfRow(image, r), r % 2 == 0 ? ui::vbWhite : VerdeBande) << "row " << r + 1;
}

TEST_F(ListaConSfondo, BelowTheLastRowTheBandsGoOnAndWithoutAPictureThereAreNone) {
    for (int n = 1; n <= 2; ++n) f->lvwRisultati.Add(std::to_string(n), {"0"});
    Settle();
    const int alta = table->rowHeight(0);
    const int x = table->viewport()->width() / 2;
    QImage image = table->viewport()->grab().toImage();
    EXPECT_NE(gui::FromQColor(image.pixelColor(x, alta * 3 + alta / 2)), VerdeBande) << "no picture: the list's own background";
    f->Bande();
    Settle();
    image = table->viewport()->grab().toImage();
    EXPECT_EQ(gui::FromQColor(image.pixelColor(x, alta * 2 + alta / 2)), ui::vbWhite) << "the third band, under no row";
    EXPECT_EQ(gui::FromQColor(image.pixelColor(x, alta * 3 + alta / 2)), VerdeBande) << "the fourth band";
}

} // namespace
