#pragma once
#include "ui/SoloFinestre.h"
// Draws the chart control on a canvas: its rows are the data points along the
// horizontal axis (labelled with RowLabels), its columns the series, as bars side by
// side or as lines through the points, over a value axis with grid lines, with the
// title above and the legend (one entry per series) at the right when ShowLegend is on.
#include "ui/Canvas.h"
#include "ui/Chart.h"

#include <vector>

namespace ui {

struct PixelPoint {
    int X = 0;
    int Y = 0;
    bool Gap = false; // the point has no value: the line breaks there
};

// Where the parts of a chart go on a canvas of a given size.
struct ChartLayout {
    PixelRect Plot;          // the plot area; the value axis runs along its left edge
    double Minimum = 0;      // the value at the bottom of the plot area
    double Maximum = 1;      // the value at its top
    double Step = 1;         // the distance of two grid lines
    int ZeroY = 0;           // the row of pixels of the value 0 (the horizontal axis)
    // Per data point, per series: the bar (empty for a value of 0 or a gap) and the point of the line.
    std::vector<std::vector<PixelRect>> Bars;
    std::vector<std::vector<PixelPoint>> Points;
    PixelRect Legend;        // empty without a legend
    // The legend's colour swatch of each series.
    std::vector<PixelRect> Swatches;

    int ValueY(double value) const;
};

ChartLayout LayoutChart(const Chart& chart, const Canvas& canvas);
void PaintChart(Canvas& canvas, const Chart& chart);
// The colour of a series (from 1): SeriesColors when it names one, otherwise a default
// palette that repeats.
Color SeriesColor(const Chart& chart, int series);
// A value-axis label: whole numbers bare, others with the decimals the step needs.
std::string AxisLabel(double value, double step);

} // namespace ui
