// Recorded drawings shown on a canvas (picture boxes, printed pages) and the picture
// box that records them.
#include "ui/Form.h"
#include "ui/OpsPainter.h"
#include "ui/PictureBox.h"
#include "ui/RasterCanvas.h"
#include "UiFixture.h"

using namespace ui;

namespace {

TEST(OpsPainter, PutsEachOperationWhereItsTwipsFall) {
    // At 15 twips a pixel the canvas covers 1800 by 1200 twips, and each operation's place divides
    // by 15: the line at 150 falls on row 10.
    RasterCanvas canvas(120, 80);
    // Four red pixels, stretched by the PictureOp to 150 twips, ten pixels a side.
    auto red = std::make_shared<const Picture>(Picture{2, 2, std::vector<std::uint32_t>(4, Picture::Opaque(vbRed))});
    PaintOps(canvas, {LineOp{0, 150, 1500, 150, vbBlue, 1},        // row 10, columns 0..100
                      BoxOp{300, 450, 600, 750, vbBlack, 1, vbGreen}, // 20..40 x 30..50, filled
                      PSetOp{1200, 1050, vbRed, 5},                   // a disc around (80, 70)
                      PictureOp{1500, 0, 150, 150, red}});            // 100..110 x 0..10

    EXPECT_EQ(canvas.Pixel(0, 10), vbBlue);
    EXPECT_EQ(canvas.Pixel(100, 10), vbBlue) << "both end points are drawn";
    EXPECT_EQ(canvas.Pixel(101, 10), vbWhite);
    EXPECT_EQ(canvas.Pixel(20, 30), vbBlack) << "the box's corner";
    EXPECT_EQ(canvas.Pixel(30, 40), vbGreen) << "its inside";
    EXPECT_EQ(canvas.Pixel(40, 50), vbBlack) << "the opposite corner is inside the box";
    // A dot 5 wide reaches about two pixels from its centre at row 70: row 68 is inside, row 65
    // outside.
    EXPECT_EQ(canvas.Pixel(80, 70), vbRed);
    EXPECT_EQ(canvas.Pixel(80, 68), vbRed) << "a wide dot is a disc";
    EXPECT_EQ(canvas.Pixel(80, 65), vbWhite);
    EXPECT_EQ(canvas.Pixel(105, 5), vbRed);
}

TEST(OpsPainter, CountsPenWidthsInTheRecordersPixels) {
    // A page at 1440 dpi drawn from a 600 dpi printer: a pen of 5 printer pixels is 12 wide.
    RasterCanvas canvas(200, 200);
    // The pen's factor is 1440 / 600 = 2.4, and 5 * 2.4 = 12 pixels, six on each side of row 100.
    // Rows 95 and 105 are therefore inked and row 91 is not; an unscaled pen would miss the first
    // two.
    OpsScale scale{1.0, 1440.0 / 600, 1.0};
    PaintOps(canvas, {LineOp{20, 100, 180, 100, vbBlack, 5}}, scale);
    EXPECT_EQ(canvas.Pixel(100, 100 - 5), vbBlack);
    EXPECT_EQ(canvas.Pixel(100, 100 + 5), vbBlack);
    EXPECT_EQ(canvas.Pixel(100, 100 - 9), vbWhite);
}

class PictureBoxes : public UiFixture {};

// Counts every notice, whichever control sends it.
struct CountChanges : ControlObserver {
    int changes = 0;
    void ControlChanged(Control&) override { ++changes; }
};

TEST_F(PictureBoxes, DrawOnASurfaceAsLargeAsTheBoxAndTellTheBackendEachTime) {
    Form f("frmProva");
    PictureBox pic(f, "picGrafico", {0, 0, 3000, 1500});
    CountChanges observer;
    pic.SetObserver(&observer);

    EXPECT_EQ(pic.Surface().ScaleWidth(), 3000);
    pic.Move(0, 0, 4500, 1500);
    EXPECT_EQ(pic.Surface().ScaleWidth(), 4500) << "the surface follows the box's size";

    // Taken after the move, so that notices sent by the resizing don't enter the counts below.
    int before = observer.changes;
    pic.Surface().Line(0, 0, 100, 100);
    pic.Surface().Print("Ritardo");
    EXPECT_EQ(observer.changes, before + 2);
    EXPECT_EQ(pic.Ops().size(), 2u);

    pic.Cls();
    // Clearing empties the recorded operations, takes the print position back to the left edge and
    // sends a single notice of its own, the third since the count was taken.
    EXPECT_TRUE(pic.Ops().empty());
    EXPECT_EQ(pic.Surface().CurrentX, 0);
    EXPECT_EQ(observer.changes, before + 3);
    // The observer is declared after the box and so destroyed before it; detaching it here keeps
    // the box from holding a dead pointer.
    pic.SetObserver(nullptr);
}

} // namespace
