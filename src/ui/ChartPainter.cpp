/*
 * Turns a chart's values into pixel geometry and then draws it. LayoutChart settles the value
 * scale first, because the width of the axis labels decides where the plot area starts, and the
 * bars, points and legend are placed from that area. PaintChart computes a fresh layout on each
 * call and draws from it in back-to-front order. Both take label texts from the same helpers, so
 * the measured text is the drawn text.
 */
#include "ui/ChartPainter.h"

#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace ui {

namespace {

constexpr int kMargin = 6;
constexpr Color kPlotBack = vbWhite;
constexpr Color kGrid = RGB(210, 210, 210);
constexpr std::array<Color, 8> kPalette{RGB(51, 102, 204), RGB(220, 57, 18),  RGB(255, 153, 0), RGB(16, 150, 24),
                                        RGB(153, 0, 153),  RGB(0, 153, 198), RGB(221, 68, 119), RGB(102, 170, 0)};

// A step of 1, 2 or 5 times a power of ten that splits the range into about five parts.
double NiceStep(double range) {
    double raw = range / 5;
    double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double norm = raw / magnitude;
    double nice = norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10;
    return nice * magnitude;
}

// The label list is public and may be shorter than the column count, so a missing or empty label
// falls back to the number, as in "Serie 2".
std::string SeriesName(const Chart& chart, int series) {
    size_t i = size_t(series - 1);
    if (i < chart.ColumnLabels.size() && !chart.ColumnLabels[i].empty()) return chart.ColumnLabels[i];
    return "Serie " + std::to_string(series);
}

std::string RowName(const Chart& chart, int row) {
    size_t i = size_t(row - 1);
    return i < chart.RowLabels.size() ? chart.RowLabels[i] : std::string();
}

} // namespace

int ChartLayout::ValueY(double value) const {
    // Bottom is exclusive: Minimum lands on Bottom - 1 and Maximum on Top. With Top 10, Bottom 110
    // and a scale from 0 to 40, the value 20 gives 49.5, rounded to 50, and so row 59.
    double span = Maximum - Minimum;
    double f = span > 0 ? (value - Minimum) / span : 0;
    return Plot.Bottom - 1 - static_cast<int>(std::lround(f * (Plot.Height() - 1)));
}

Color SeriesColor(const Chart& chart, int series) {
    size_t i = size_t(series - 1);
    // Entries may be system colours, hence the translation. Without an entry the ninth series
    // takes the first palette colour again.
    if (i < chart.SeriesColors.size()) return TranslateColor(chart.SeriesColors[i]);
    return kPalette[i % kPalette.size()];
}

std::string AxisLabel(double value, double step) {
    // A step of 0.5 needs one decimal and 0.02 needs two. The small subtraction keeps a logarithm
    // that comes out a hair above a whole number from adding a decimal.
    int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    // The program's numbers have the Italian decimal comma, the axis's too ("2,5").
    const std::string pattern = decimals ? "0." + std::string(size_t(decimals), '0') : "0";
    std::string text = vb::Format(value, pattern, true);
    // Adding steps up from a negative minimum can leave a tiny remainder instead of 0. A text of
    // nothing but zeros is formatted again from an exact 0, so no minus sign stays on it.
    if (text.find_first_not_of("-0,") == std::string::npos) text = vb::Format(0.0, pattern, true);
    return text;
}

ChartLayout LayoutChart(const Chart& chart, const Canvas& canvas) {
    ChartLayout l;
    const int rows = chart.RowCount(), series = chart.ColumnCount();
    const Font& font = chart.Font();

    // Starting both at 0 keeps zero on the scale, so the bars have a baseline and ZeroY falls
    // inside the plot.
    double low = 0, high = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= series; ++c) {
            if (!chart.HasValue(r, c)) continue;
            low = std::min(low, chart.Value(r, c));
            high = std::max(high, chart.Value(r, c));
        }
    // With no values, or only zeros, the scale runs from 0 to 1 in steps of 0.2.
    if (high - low <= 0) high = low + 1;
    l.Step = NiceStep(high - low);
    // Both ends move outward to whole steps: values from -3 to 34 with step 10 give -10 to 40. The
    // 1e-9 keeps rounding noise from adding an empty step.
    l.Minimum = std::floor(low / l.Step + 1e-9) * l.Step;
    l.Maximum = std::ceil(high / l.Step - 1e-9) * l.Step;
    if (l.Maximum <= l.Minimum) l.Maximum = l.Minimum + l.Step;

    int textHeight = canvas.MeasureText("0", font).Height;
    int axisWidth = 0;
    // The half step of tolerance keeps the top label when the repeated additions overshoot
    // slightly. PaintChart's grid loop has the same bounds and must stay in step with this one.
    for (double v = l.Minimum; v <= l.Maximum + l.Step / 2; v += l.Step)
        axisWidth = std::max(axisWidth, canvas.MeasureText(AxisLabel(v, l.Step), font).Width);
    int titleHeight = chart.Title.empty() ? 0 : canvas.MeasureText(chart.Title, font).Height + 4;

    int legendWidth = 0;
    if (chart.ShowLegend && series > 0) {
        int nameWidth = 0;
        for (int c = 1; c <= series; ++c)
            nameWidth = std::max(nameWidth, canvas.MeasureText(SeriesName(chart, c), font).Width);
        legendWidth = 4 + textHeight + 4 + nameWidth + 4;
    }

    int right = canvas.Width() - kMargin - (legendWidth ? legendWidth + kMargin : 0);
    l.Plot = {kMargin + axisWidth + 4, kMargin + titleHeight, right, canvas.Height() - kMargin - textHeight - 4};
    // On a canvas too small for margins and labels the plot takes the whole area, at least one
    // pixel each way, so the later divisions and heights stay valid.
    if (l.Plot.Empty()) l.Plot = {0, 0, std::max(1, canvas.Width()), std::max(1, canvas.Height())};
    // ValueY reads Plot, Minimum and Maximum, so this can only follow once all three are set.
    l.ZeroY = l.ValueY(0);

    if (legendWidth) {
        int height = 4 + series * (textHeight + 2) + 2;
        // Centred on the plot's height, but never above its top when there are many series.
        int top = l.Plot.Top + std::max(0, (l.Plot.Height() - height) / 2);
        l.Legend = {right + kMargin, top, right + kMargin + legendWidth, top + height};
        for (int c = 0; c < series; ++c) {
            int y = l.Legend.Top + 4 + c * (textHeight + 2);
            l.Swatches.push_back({l.Legend.Left + 4, y, l.Legend.Left + 4 + textHeight, y + textHeight});
        }
    }

    // Avoids dividing by zero below. Bars and Points stay empty, while the scale and any legend
    // are already in place.
    if (rows == 0 || series == 0) return l;
    double slot = double(l.Plot.Width()) / rows;
    // The bars of one data point share 70% of its slot. A slot of 50 pixels with two series has 35
    // for bars, 17.5 each, and 7.5 free at either side.
    double inner = slot * 0.7;
    double barWidth = inner / series;
    l.Bars.assign(size_t(rows), std::vector<PixelRect>(size_t(series)));
    l.Points.assign(size_t(rows), std::vector<PixelPoint>(size_t(series)));
    for (int r = 0; r < rows; ++r) {
        double slotLeft = l.Plot.Left + r * slot;
        for (int c = 0; c < series; ++c) {
            double value = chart.Value(r + 1, c + 1);
            int y = l.ValueY(value);
            if (!chart.HasValue(r + 1, c + 1)) {
                l.Points[size_t(r)][size_t(c)] = {static_cast<int>(std::lround(slotLeft + slot / 2)), l.ZeroY, true};
                continue;
            }
            int left = static_cast<int>(std::lround(slotLeft + (slot - inner) / 2 + c * barWidth));
            // Both edges come from the same formula, so neighbouring bars meet without a seam; a
            // very narrow bar still gets one pixel.
            int barRight = std::max(left + 1, static_cast<int>(std::lround(slotLeft + (slot - inner) / 2 + (c + 1) * barWidth)));
            // Right and bottom edges are exclusive: a positive bar ends just above the zero row
            // and a negative one starts just below it, leaving the axis row free.
            if (value > 0) l.Bars[size_t(r)][size_t(c)] = {left, y, barRight, l.ZeroY};
            else if (value < 0) l.Bars[size_t(r)][size_t(c)] = {left, l.ZeroY + 1, barRight, y + 1};
            l.Points[size_t(r)][size_t(c)] = {static_cast<int>(std::lround(slotLeft + slot / 2)), y};
        }
    }
    return l;
}

void PaintChart(Canvas& canvas, const Chart& chart) {
    const ChartLayout l = LayoutChart(chart, canvas);
    const Font& font = chart.Font();
    const Color fore = TranslateColor(chart.ForeColor());
    const int rows = chart.RowCount(), series = chart.ColumnCount();

    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, TranslateColor(chart.BackColor()));
    if (!chart.Title.empty())
        canvas.DrawTextAligned({0, kMargin, canvas.Width(), l.Plot.Top}, chart.Title, font, fore, HAlign::Center, VAlign::Top);
    canvas.FillRect(l.Plot, kPlotBack);

    // Grid lines with their values at the left.
    int textHeight = canvas.MeasureText("0", font).Height;
    for (double v = l.Minimum; v <= l.Maximum + l.Step / 2; v += l.Step) {
        int y = l.ValueY(v);
        canvas.Line(l.Plot.Left, y, l.Plot.Right - 1, y, kGrid);
        canvas.DrawTextAligned({0, y - textHeight / 2 - 1, l.Plot.Left - 4, y + textHeight / 2 + 2}, AxisLabel(v, l.Step),
                               font, fore, HAlign::Right, VAlign::Center);
    }

    if (chart.ChartType == Chart::Line2d) {
        for (int c = 0; c < series; ++c) {
            Color color = SeriesColor(chart, c + 1);
            for (int r = 0; r < rows; ++r) {
                PixelPoint p = l.Points[size_t(r)][size_t(c)];
                if (p.Gap) continue;
                // A segment needs a value in the row directly before, so a gap is not bridged. A
                // point between two gaps still shows through its 5 by 5 marker.
                if (r > 0 && !l.Points[size_t(r - 1)][size_t(c)].Gap) {
                    PixelPoint q = l.Points[size_t(r - 1)][size_t(c)];
                    canvas.Line(q.X, q.Y, p.X, p.Y, color, 2);
                }
                canvas.FillRect({p.X - 2, p.Y - 2, p.X + 3, p.Y + 3}, color);
            }
        }
    } else {
        // Any type other than Line2d is drawn as bars.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < series; ++c) canvas.FillRect(l.Bars[size_t(r)][size_t(c)], SeriesColor(chart, c + 1));
    }

    // The axes.
    canvas.Line(l.Plot.Left, l.Plot.Top, l.Plot.Left, l.Plot.Bottom - 1, fore);
    // Drawn after the data so that lines and markers do not cover the axes.
    canvas.Line(l.Plot.Left, l.ZeroY, l.Plot.Right - 1, l.ZeroY, fore);

    // Point labels under the plot; when they do not fit, every second (third...) one.
    if (rows > 0) {
        double slot = double(l.Plot.Width()) / rows;
        int widest = 0;
        for (int r = 1; r <= rows; ++r) widest = std::max(widest, canvas.MeasureText(RowName(chart, r), font).Width);
        // With a widest label of 56 pixels and slots of 25, 60 / 25 rounds up to 3, so rows 1, 4,
        // 7 and so on are labelled.
        int every = std::max(1, static_cast<int>(std::ceil((widest + 4) / std::max(1.0, slot))));
        for (int r = 0; r < rows; r += every) {
            int centre = static_cast<int>(std::lround(l.Plot.Left + (r + 0.5) * slot));
            // The box may be wider than its slot, since the skipped neighbours leave the room.
            int half = static_cast<int>(std::max(slot, double(widest + 4)) / 2);
            canvas.DrawTextAligned({centre - half, l.Plot.Bottom + 2, centre + half + 1, canvas.Height()},
                                   RowName(chart, r + 1), font, fore, HAlign::Center, VAlign::Top);
        }
    }

    if (!l.Legend.Empty()) {
        canvas.FillRect(l.Legend, kPlotBack);
        canvas.DrawRect(l.Legend, fore);
        for (int c = 0; c < series; ++c) {
            // Swatches are filled only together with the legend, so this index relies on the test
            // above.
            const PixelRect& s = l.Swatches[size_t(c)];
            canvas.FillRect(s, SeriesColor(chart, c + 1));
            canvas.DrawText(s.Right + 4, s.Top, SeriesName(chart, c + 1), font, fore);
        }
    }
}

} // namespace ui
