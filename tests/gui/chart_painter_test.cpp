// The chart control drawn on the raster canvas: bars and lines where the values put
// them, series in their colours, the legend, negative values, degenerate sizes.
#include "ui/ChartPainter.h"
#include "ui/Form.h"
#include "ui/RasterCanvas.h"
#include "UiFixture.h"

using namespace ui;

namespace {

// The pixel checks rest on a pair of calls: PaintChart draws, then LayoutChart, given the same
// chart and canvas, tells where each part went. Change the chart between the two and the
// rectangles no longer describe the pixels.
class ChartPainting : public UiFixture {
protected:
    // Declared before the chart, which takes it in its constructor and is destroyed before it.
    Form form{"frmGrafico"};
    Chart chart{form, "MSChart1", {0, 0, 6000, 3000}};
    RasterCanvas canvas{400, 200};

    // The first row fixes the number of series, so no later row may be longer. Labels count from 0
    // and SetValue from 1, hence the r + 1 and c + 1.
    void Fill(const std::vector<std::vector<double>>& rows) {
        chart.SetSize(int(rows.size()), rows.empty() ? 0 : int(rows[0].size()));
        for (size_t r = 0; r < rows.size(); ++r) {
            chart.RowLabels[r] = "R" + std::to_string(r + 1);
            for (size_t c = 0; c < rows[r].size(); ++c) chart.SetValue(int(r + 1), int(c + 1), rows[r][c]);
        }
    }
    static PixelPoint Centre(const PixelRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
};

TEST_F(ChartPainting, BarsRiseFromTheAxisInProportionToTheirValues) {
    Fill({{1}, {2}, {4}, {0}});
    PaintChart(canvas, chart);
    ChartLayout l = LayoutChart(chart, canvas);

    ASSERT_EQ(l.Bars.size(), 4u);
    int h1 = l.Bars[0][0].Height(), h2 = l.Bars[1][0].Height(), h4 = l.Bars[2][0].Height();
    // Heights are whole pixels, so the error grows with the factor: bars of 10.4, 20.8 and 41.6
    // pixels drawn as 10, 21 and 42 miss 2 x 10 by 1 and 4 x 10 by 2.
    EXPECT_NEAR(h2, 2 * h1, 1);
    EXPECT_NEAR(h4, 4 * h1, 2);
    EXPECT_TRUE(l.Bars[3][0].Empty()) << "a value of 0 has no bar";
    for (int r = 0; r < 3; ++r) {
        PixelPoint c = Centre(l.Bars[size_t(r)][0]);
        EXPECT_EQ(canvas.Pixel(c.X, c.Y), SeriesColor(chart, 1)) << "bar " << r + 1;
        EXPECT_EQ(l.Bars[size_t(r)][0].Bottom, l.ZeroY) << "bars stand on the axis";
    }
    // Above the lowest bar the plot is empty, and the highest bar reaches the scale's top.
    PixelPoint above = Centre(l.Bars[0][0]);
    EXPECT_EQ(canvas.Pixel(above.X, l.Bars[0][0].Top - 3), vbWhite);
    EXPECT_GE(l.Maximum, 4.0);
    EXPECT_EQ(l.Minimum, 0.0);
}

TEST_F(ChartPainting, SeriesStandSideBySideInTheirColoursWithALegend) {
    Fill({{3, 5}, {4, 2}});
    chart.ColumnLabels = {"Frequenze", "Ritardi"};
    // One colour for two series: the second must get one of its own from SeriesColor, different
    // from the red set here.
    chart.SeriesColors = {vbRed};
    chart.ShowLegend = true;
    PaintChart(canvas, chart);
    ChartLayout l = LayoutChart(chart, canvas);

    for (int r = 0; r < 2; ++r) {
        const auto& bars = l.Bars[size_t(r)];
        // Equal edges pass: the bars of a row may touch but not overlap.
        EXPECT_LE(bars[0].Right, bars[1].Left) << "row " << r + 1;
        EXPECT_EQ(canvas.Pixel(Centre(bars[0]).X, Centre(bars[0]).Y), vbRed);
        EXPECT_EQ(canvas.Pixel(Centre(bars[1]).X, Centre(bars[1]).Y), SeriesColor(chart, 2));
    }
    EXPECT_NE(SeriesColor(chart, 2), vbRed);
    ASSERT_FALSE(l.Legend.Empty());
    EXPECT_GE(l.Legend.Left, l.Plot.Right) << "the legend stays out of the plot";
    ASSERT_EQ(l.Swatches.size(), 2u);
    EXPECT_EQ(canvas.Pixel(Centre(l.Swatches[0]).X, Centre(l.Swatches[0]).Y), vbRed);
    EXPECT_EQ(canvas.Pixel(Centre(l.Swatches[1]).X, Centre(l.Swatches[1]).Y), SeriesColor(chart, 2));
}

TEST_F(ChartPainting, LinesJoinThePointsWithoutFillingUnderThem) {
    Fill({{1}, {4}, {2}});
    chart.ChartType = Chart::Line2d;
    chart.SeriesColors = {vbBlue};
    PaintChart(canvas, chart);
    ChartLayout l = LayoutChart(chart, canvas);

    for (const auto& row : l.Points) EXPECT_EQ(canvas.Pixel(row[0].X, row[0].Y), vbBlue);
    PixelPoint a = l.Points[0][0], b = l.Points[1][0];
    EXPECT_EQ(canvas.Pixel((a.X + b.X) / 2, (a.Y + b.Y) / 2), vbBlue) << "the segment between two points";
    EXPECT_LT(b.Y, a.Y) << "a larger value lies higher";
    int filled = 0;
    // The middle point is the peak, so both segments move away sideways as they descend. Starting
    // 4 pixels lower skips the line at the point itself, and stopping before ZeroY leaves out the
    // axis.
    for (int y = b.Y + 4; y < l.ZeroY; ++y) filled += canvas.Pixel(b.X, y) == vbBlue;
    EXPECT_EQ(filled, 0) << "no bar under a line's point";
}

TEST_F(ChartPainting, APointWithoutValueIsAGapNotAZero) {
    Fill({{1, 2}, {4, 5}, {2, 3}});
    // Row 2, series 1 counted from 1, which the layout holds at [1][0].
    chart.ClearValue(2, 1);
    chart.SeriesColors = {vbBlue, vbRed};
    EXPECT_FALSE(chart.HasValue(2, 1));
    EXPECT_EQ(chart.Dump()[1], "R2\t-\t5");

    // Bars: the gap has none, its neighbour in the other series keeps its own.
    ChartLayout bars = LayoutChart(chart, canvas);
    // A value of 0 has an empty bar too, so this alone does not tell a gap from a zero; the dash
    // in the dump and the Gap flag do.
    EXPECT_TRUE(bars.Bars[1][0].Empty());
    EXPECT_FALSE(bars.Bars[1][1].Empty());

    // Lines: no point and no segment into or out of the gap.
    chart.ChartType = Chart::Line2d;
    PaintChart(canvas, chart);
    ChartLayout l = LayoutChart(chart, canvas);
    EXPECT_TRUE(l.Points[1][0].Gap);
    const PixelPoint a = l.Points[0][0], c = l.Points[2][0];
    EXPECT_EQ(canvas.Pixel(a.X, a.Y), vbBlue);
    int blu = 0;
    // Scans the full height of the plot between the outer points, less 4 pixels at each end for
    // what is drawn around them. A segment joining the first point straight to the third would be
    // caught as well; the red series crosses here and is not counted.
    for (int x = a.X + 4; x <= c.X - 4; ++x)
        for (int y = l.Plot.Top; y < l.Plot.Bottom; ++y) blu += canvas.Pixel(x, y) == vbBlue;
    EXPECT_EQ(blu, 0) << "the blue line breaks between its two points";

    // Set to 0 on purpose: having a value must not depend on the value being other than zero.
    chart.SetValue(2, 1, 0);
    EXPECT_TRUE(chart.HasValue(2, 1)) << "a value set again fills the gap";
}

TEST_F(ChartPainting, NegativeValuesHangBelowTheAxis) {
    Fill({{3}, {-2}});
    PaintChart(canvas, chart);
    ChartLayout l = LayoutChart(chart, canvas);

    EXPECT_LE(l.Minimum, -2.0);
    EXPECT_GT(l.ZeroY, l.Plot.Top);
    // With values on both sides of zero the axis must lie strictly inside the plot, leaving room
    // for bars above and below it.
    EXPECT_LT(l.ZeroY, l.Plot.Bottom - 1);
    EXPECT_LE(l.Bars[0][0].Bottom, l.ZeroY + 1);
    EXPECT_GT(l.Bars[1][0].Top, l.ZeroY - 1);
    PixelPoint c = Centre(l.Bars[1][0]);
    EXPECT_GT(c.Y, l.ZeroY);
    EXPECT_EQ(canvas.Pixel(c.X, c.Y), SeriesColor(chart, 1));
}

TEST_F(ChartPainting, EmptyChartsAndTinyCanvasesPaintWithoutFault) {
    PaintChart(canvas, chart); // no rows, no series
    EXPECT_EQ(canvas.Pixel(0, 0), TranslateColor(chart.BackColor()));

    Fill({{1, 2}, {3, 4}});
    chart.Title = "Frequenze";
    chart.ShowLegend = true;
    // Only the canvas shrinks; the title and the legend stay on, so they claim space that is not
    // there.
    for (auto [w, h] : {std::pair{1, 1}, {5, 5}, {30, 12}}) {
        RasterCanvas small(w, h);
        EXPECT_NO_THROW(PaintChart(small, chart)) << w << "x" << h;
    }
}

// The step, not the value, sets the decimals: 5 gives none, 0.5 one, 0.05 two. The separator is a
// comma and thousands are not grouped.
TEST(ChartAxisLabel, WritesTheDecimalsTheStepNeeds) {
    struct Case {
        double value, step;
        const char* text;
    };
    // The case of -1e-12 stands for the remainder that adding floating-point steps can leave near
    // zero: it must read "0,0", with no minus sign.
    for (const Case& c : {Case{0, 1, "0"}, Case{10, 5, "10"}, Case{2.5, 0.5, "2,5"}, Case{0.25, 0.05, "0,25"},
                          Case{-1e-12, 0.2, "0,0"}, Case{-4, 2, "-4"}, Case{1000000, 200000, "1000000"}})
        EXPECT_EQ(AxisLabel(c.value, c.step), c.text) << c.value << " step " << c.step;
}

} // namespace
