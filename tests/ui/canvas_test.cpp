/*
 * Checks the colour helpers, the text metrics and the software canvas against exact colours, twips
 * and pixels. The canvas tests draw on small canvases that start white, then read single pixels
 * just inside and just outside a shape's edge, so that a bound off by one shows. Rectangles are
 * given as left, top, right and bottom, the last two lying outside the shape. Text is measured in
 * twips and reaches the canvas at 15 twips to a pixel, through one measurer shared by every
 * caller.
 */
#include "ui/RasterCanvas.h"
#include "ui/TextMetrics.h"

#include <gtest/gtest.h>

namespace {

using namespace ui;

TEST(Color, HoldsRedInTheLowestByte) {
    // 205 + 205 * 256 + 156 * 65536 = 10276301: red, then green, then blue from the lowest byte
    // up.
    EXPECT_EQ(RGB(205, 205, 156), 10276301u);
    EXPECT_EQ(Red(10276301), 205);
    EXPECT_EQ(Green(10276301), 205);
    EXPECT_EQ(Blue(10276301), 156);
    EXPECT_EQ(RGB(300, -4, 0), vbRed); // out-of-range parts are held to 0..255
    EXPECT_EQ(TranslateColor(vbButtonFace), RGB(240, 240, 240));
    EXPECT_EQ(TranslateColor(vbWindowBackground), vbWhite);
    // The high bit marks a system colour; an index that has no colour of its own comes back black.
    EXPECT_EQ(TranslateColor(0x80000063), vbBlack);
}

TEST(TextMetrics, FixedMetric) {
    struct Case {
        const char* text;
        Font font;
        double width;
        double height;
    };
    // At size 10 an em is 200 twips: a Courier New character takes 0.6 of it (120), an Arial one
    // 0.5 (100) and bold Arial a tenth more (110). A line is 1.2 em high (240), so three lines
    // make 720.
    const Case cases[] = {
        {"abcd", Font{"Courier New", 10}, 480, 240},
        {"abcd", Font{"courier new", 10, true}, 480, 240}, // fixed pitch: bold is no wider
        {"abcd", Font{"Arial", 10}, 400, 240},
        {"abcd", Font{"Arial", 10, true}, 440, 240},
        {"", Font{"Arial", 10}, 0, 240},                       // an empty text is one line high
        {"ab\r\nabcdef\nc", Font{"Courier New", 10}, 720, 720}, // widest line, all lines
        {"perché", Font{"Courier New", 10}, 720, 240},          // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextWidth(c.text, c.font), c.width);
        EXPECT_EQ(TextHeight(c.text, c.font), c.height);
    }
}

TEST(TextMetrics, AnInstalledMeasurerReplacesTheFixedOne) {
    struct Wide : TextMeasurer {
        double LineWidth(std::string_view line, const Font&) const override { return 1000.0 * line.size(); }
        double LineHeight(const Font&) const override { return 300; }
        double AverageCharWidth(const Font&) const override { return 1000; }
    } wide;
    // The measurer is global and held by pointer, while this one lives on the test's stack: it
    // must be taken out before the test returns, or later measuring would go through a dead
    // object.
    SetTextMeasurer(&wide);
    EXPECT_EQ(TextWidth("ab", Font{}), 2000);
    RasterCanvas canvas(10, 10);
    // 1000 twips / 15 = 66.7, which becomes 67 pixels, and 300 / 15 = 20: the canvas asks the
    // installed measurer too.
    EXPECT_EQ(canvas.MeasureText("a", Font{}), (PixelSize{67, 20}));
    SetTextMeasurer(nullptr);
    EXPECT_EQ(TextWidth("ab", Font{"Courier New", 10}), 240);
}

TEST(RasterCanvas, FillRectLeavesRightAndBottomEdgesOut) {
    RasterCanvas canvas(10, 8);
    // Covers columns 2 to 4 and rows 3 to 5.
    canvas.FillRect({2, 3, 5, 6}, vbRed);
    EXPECT_EQ(canvas.Pixel(2, 3), vbRed);
    EXPECT_EQ(canvas.Pixel(4, 5), vbRed);
    EXPECT_EQ(canvas.Pixel(5, 5), vbWhite);
    EXPECT_EQ(canvas.Pixel(4, 6), vbWhite);
    EXPECT_EQ(canvas.Pixel(1, 3), vbWhite);

    canvas.FillRect({-5, -5, 100, 1}, vbButtonFace); // beyond the edges: cut, system colour translated
    EXPECT_EQ(canvas.Pixel(9, 0), RGB(240, 240, 240));
    EXPECT_EQ(canvas.Pixel(9, 1), vbWhite);
    // Drawing past the edge is cut, but reading past it throws.
    EXPECT_THROW(canvas.Pixel(10, 0), std::out_of_range);
}

TEST(RasterCanvas, GradientRunsFromEdgeToEdge) {
    const Color from = RGB(0, 200, 10), to = RGB(250, 100, 10);
    for (GradientDirection direction : {GradientDirection::Horizontal, GradientDirection::Vertical}) {
        bool horizontal = direction == GradientDirection::Horizontal;
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        RasterCanvas canvas(40, 30);
        PixelRect r{5, 4, 35, 26};
        canvas.GradientFill(r, from, to, direction);
        int steps = horizontal ? r.Width() : r.Height();
        // Reads the pixel i steps along the gradient and a given distance across it, so both
        // directions share the checks below.
        auto at = [&](int i, int across) {
            return horizontal ? canvas.Pixel(r.Left + i, r.Top + across) : canvas.Pixel(r.Left + across, r.Top + i);
        };
        EXPECT_EQ(at(0, 0), from);
        // The last pixel inside the rectangle has the end colour exactly, so the blend is spread
        // over steps - 1 intervals.
        EXPECT_EQ(at(steps - 1, 0), to);
        for (int i = 1; i < steps; ++i) {
            EXPECT_GE(Red(at(i, 0)), Red(at(i - 1, 0)));
            EXPECT_LE(Green(at(i, 0)), Green(at(i - 1, 0)));
            EXPECT_EQ(at(i, 0), at(i, 7)); // one colour across the band
        }
        EXPECT_EQ(canvas.Pixel(r.Right, r.Bottom), vbWhite);
    }
    // A band one pixel wide has no interval to divide by; it takes the starting colour.
    RasterCanvas one(3, 3);
    one.GradientFill({1, 0, 2, 3}, from, to, GradientDirection::Horizontal);
    EXPECT_EQ(one.Pixel(1, 1), from);
}

TEST(RasterCanvas, LinesIncludeBothEnds) {
    RasterCanvas canvas(20, 20);
    canvas.Line(2, 5, 12, 5, vbBlue);
    for (int x = 2; x <= 12; ++x) EXPECT_EQ(canvas.Pixel(x, 5), vbBlue) << x;
    EXPECT_EQ(canvas.Pixel(13, 5), vbWhite);
    EXPECT_EQ(canvas.Pixel(2, 6), vbWhite);

    // Drawn from the lower right to the upper left: the order of the ends must not matter.
    canvas.Line(15, 15, 10, 10, vbRed);
    for (int i = 10; i <= 15; ++i) EXPECT_EQ(canvas.Pixel(i, i), vbRed) << i;

    // A width of 3 is centred on the line: rows 16 to 18.
    canvas.Line(3, 17, 8, 17, vbGreen, 3);
    EXPECT_EQ(canvas.Pixel(5, 16), vbGreen);
    EXPECT_EQ(canvas.Pixel(5, 18), vbGreen);
    EXPECT_EQ(canvas.Pixel(5, 19), vbWhite);
}

TEST(RasterCanvas, EllipsesAndOutlines) {
    RasterCanvas canvas(30, 30);
    canvas.FillEllipse({0, 0, 20, 20}, vbRed);
    EXPECT_EQ(canvas.Pixel(10, 10), vbRed);
    EXPECT_EQ(canvas.Pixel(0, 10), vbRed);
    EXPECT_EQ(canvas.Pixel(0, 0), vbWhite);
    EXPECT_EQ(canvas.Pixel(20, 10), vbWhite);

    canvas.Ellipse({10, 10, 30, 30}, vbBlue);
    EXPECT_EQ(canvas.Pixel(10, 20), vbBlue);
    EXPECT_EQ(canvas.Pixel(20, 20), vbWhite); // the inside is left alone
    // This point lies inside both ellipses, so the earlier red shows that the outline fills
    // nothing.
    EXPECT_EQ(canvas.Pixel(14, 14), vbRed);

    canvas.DrawRect({22, 1, 28, 7}, vbBlack);
    EXPECT_EQ(canvas.Pixel(22, 1), vbBlack);
    EXPECT_EQ(canvas.Pixel(27, 6), vbBlack);
    EXPECT_EQ(canvas.Pixel(24, 4), vbWhite);
}

TEST(RasterCanvas, TextShowsWhereItWasDrawnAndStaysInItsBox) {
    // Courier New 9: a character is 108 twips (7 px), a line 216 twips (14 px).
    const Font font{"Courier New", 9};
    RasterCanvas canvas(100, 40);
    canvas.DrawTextAligned({0, 0, 100, 40}, "50%", font, vbBlack, HAlign::Center, VAlign::Center);
    PixelSize size = canvas.MeasureText("50%", font);
    int left = (100 - size.Width) / 2, top = (40 - size.Height) / 2;
    // Probes the first column of the text at mid height, then the columns just outside it on
    // either side.
    EXPECT_EQ(canvas.Pixel(left, top + size.Height / 2), vbBlack);
    EXPECT_EQ(canvas.Pixel(left - 1, top + size.Height / 2), vbWhite);
    EXPECT_EQ(canvas.Pixel(left + size.Width, top + size.Height / 2), vbWhite);

    RasterCanvas clipped(60, 20);
    // The box is 20 pixels wide and the text far wider: without the clip the third character,
    // about columns 24 to 30, would colour column 30.
    clipped.DrawTextAligned({10, 0, 30, 20}, "una scritta lunga", font, vbRed, HAlign::Left, VAlign::Top);
    EXPECT_EQ(clipped.Pixel(10, 6), vbRed);
    EXPECT_EQ(clipped.Pixel(30, 6), vbWhite);
    EXPECT_FALSE(clipped.Clip().has_value()); // the clip is given back

    RasterCanvas spaced(40, 20);
    spaced.DrawText(0, 0, "a b", font, vbBlack);
    EXPECT_EQ(spaced.Pixel(3, 7), vbBlack);
    EXPECT_EQ(spaced.Pixel(10, 7), vbWhite); // the blank leaves its cell empty
    EXPECT_EQ(spaced.Pixel(17, 7), vbBlack);
}

TEST(RasterCanvas, PicturesStretchAndKeepTransparentPixels) {
    // Pixels run row by row with the opacity in the top byte: red and clear above, blue and
    // half-clear black below.
    Picture picture{2, 2, {Picture::Opaque(vbRed), 0, Picture::Opaque(vbBlue), 0x80000000u}};
    RasterCanvas canvas(6, 6);
    // Doubled in size, each source pixel fills a block of 2 by 2, the red one columns and rows 1
    // to 2.
    canvas.DrawPicture({1, 1, 5, 5}, picture);
    EXPECT_EQ(canvas.Pixel(1, 1), vbRed);
    EXPECT_EQ(canvas.Pixel(2, 2), vbRed);
    EXPECT_EQ(canvas.Pixel(3, 1), vbWhite); // fully transparent
    EXPECT_EQ(canvas.Pixel(1, 4), vbBlue);
    // Opacity 128 of 255 leaves 127 of the white beneath.
    EXPECT_EQ(canvas.Pixel(4, 4), RGB(127, 127, 127)); // half-transparent black over white
    EXPECT_EQ(canvas.Pixel(0, 0), vbWhite);
    EXPECT_EQ(canvas.ToPicture().At(1, 1), Picture::Opaque(vbRed));
}

} // namespace
