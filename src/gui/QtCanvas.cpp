/*
 * Draws shapes, text and pictures through a QPainter held by reference, which must outlive the
 * canvas, turning the program's rectangles, colours, fonts and pictures into Qt's. Each drawing
 * call sets the pen, brush or font it needs, while the clip carries over from call to call. Text
 * is placed by its top left corner, and drawing and measuring both take their metrics from the
 * painter's device, so line heights agree.
 */
#include "gui/QtCanvas.h"

#include "gui/Convert.h"
#include "ui/TextMetrics.h"

#include <QFontMetrics>

#include <algorithm>

namespace gui {

namespace {
QRect ToQRect(const ui::PixelRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
} // namespace

QtCanvas::QtCanvas(QPainter& painter, int width, int height) : painter_(painter), width_(width), height_(height) {}

void QtCanvas::FillRect(const ui::PixelRect& r, ui::Color c) {
    if (!r.Empty()) painter_.fillRect(ToQRect(r), ToQColor(c));
}

void QtCanvas::Line(int x1, int y1, int x2, int y2, ui::Color c, int width) {
    QPen pen(ToQColor(c));
    pen.setWidth(std::max(1, width));
    // Square ends draw both end points of a thin line, as the system's lines do.
    pen.setCapStyle(width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    painter_.setPen(pen);
    painter_.drawLine(x1, y1, x2, y2);
}

void QtCanvas::Ellipse(const ui::PixelRect& bounds, ui::Color c, int width) {
    if (bounds.Empty()) return;
    QPen pen(ToQColor(c));
    pen.setWidth(std::max(1, width));
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    // A pen straddles its path, so the path moves in by half the pen's width: width 3 in a 20
    // pixel box gives inset 1.5 and a path 17 wide, and the stroke ends at the bounds.
    double inset = std::max(1, width) / 2.0;
    painter_.drawEllipse(QRectF(bounds.Left + inset, bounds.Top + inset, bounds.Width() - 2 * inset,
                                bounds.Height() - 2 * inset));
}

void QtCanvas::FillEllipse(const ui::PixelRect& bounds, ui::Color c) {
    if (bounds.Empty()) return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(c));
    painter_.drawEllipse(ToQRect(bounds));
    painter_.setBrush(Qt::NoBrush);
}

void QtCanvas::DrawText(int x, int y, std::string_view text, const ui::Font& font, ui::Color c) {
    QFont f = ToQFont(font);
    painter_.setFont(f);
    painter_.setPen(ToQColor(c));
    QFontMetrics metrics(f, painter_.device());
    // Qt draws from the baseline: y 10 with ascent 12 puts the first line at 22.
    int baseline = y + metrics.ascent();
    for (std::string_view line : ui::SplitLines(text)) {
        painter_.drawText(x, baseline, QString::fromUtf8(line.data(), qsizetype(line.size())));
        baseline += metrics.height();
    }
}

void QtCanvas::DrawTextWithin(int x, int y, std::string_view line, const ui::Font& font, ui::Color c, int width) {
    QFont f = ToQFont(font);
    const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
    const QFontMetricsF metrics(f, painter_.device());
    const double real = metrics.horizontalAdvance(text);
    // Text that fits is never stretched, and a zero advance never reaches the division below.
    if (real <= width || real <= 0) {
        DrawText(x, y, line, font, c);
        return;
    }
    // Glyphs wider than the metric the page was laid out by are narrowed to its width, so the
    // text ends where the recorded page says and never past the printable area.
    painter_.save();
    painter_.setFont(f);
    painter_.setPen(ToQColor(c));
    // Moving the origin to the text's start first keeps x unscaled: an advance of 120 in width 90
    // shrinks by 0.75 rightwards from x, heights unchanged.
    painter_.translate(x, y + metrics.ascent());
    painter_.scale(width / real, 1.0);
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
}

void QtCanvas::DrawPicture(const ui::PixelRect& target, const ui::Picture& picture) {
    if (target.Empty() || picture.Empty()) return;
    painter_.drawImage(ToQRect(target), ToQImage(picture));
}

void QtCanvas::SetClip(std::optional<ui::PixelRect> clip) {
    clip_ = clip;
    // No rectangle means no clipping at all, not an empty clip.
    if (clip) painter_.setClipRect(ToQRect(*clip));
    else painter_.setClipping(false);
}

ui::PixelSize QtCanvas::MeasureText(std::string_view text, const ui::Font& font) const {
    QFontMetrics metrics(ToQFont(font), painter_.device());
    auto lines = ui::SplitLines(text);
    int width = 0;
    for (std::string_view line : lines)
        width = std::max(width, metrics.horizontalAdvance(QString::fromUtf8(line.data(), qsizetype(line.size()))));
    // The height is at least one line, even if the split yields none.
    return {width, metrics.height() * std::max<int>(1, int(lines.size()))};
}

} // namespace gui
