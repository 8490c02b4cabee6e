/*
 * Replays recorded drawing operations on a canvas, turning twips into pixels by the given scale.
 * PaintOps visits the operations in order, so later ones cover earlier ones, and OpPainter has one
 * overload for each kind. Positions, pen widths and font sizes each have their own factor.
 */
#include "ui/OpsPainter.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

struct OpPainter {
    Canvas& canvas;
    const OpsScale& scale;

    // Rounds to the nearest pixel: at 1/15, 100 twips give 7.
    int At(double twips) const { return static_cast<int>(std::lround(twips * scale.PixelsPerTwip)); }
    // At least one pixel, so a thin pen scaled down still draws.
    int Pen(int width) const { return std::max(1, static_cast<int>(std::lround(width * scale.PenPixels))); }
    // The rectangle between two corners, both corners inside it.
    PixelRect Between(double x1, double y1, double x2, double y2) const {
        // Corners may come in either order. The right and bottom edges of a PixelRect lie outside
        // it, hence the + 1: 0 to 150 twips at 1/15 covers pixels 0 to 10.
        int l = At(std::min(x1, x2)), t = At(std::min(y1, y2));
        int r = At(std::max(x1, x2)), b = At(std::max(y1, y2));
        return {l, t, r + 1, b + 1};
    }

    void operator()(const TextOp& op) const {
        Font font = op.Font;
        font.Size *= scale.FontScale;
        if (!scale.LaidOutBy) {
            canvas.DrawText(At(op.X), At(op.Y), op.Text, font, TranslateColor(op.Color));
            return;
        }
        // Measured with the font before FontScale, as it was laid out; the pixel width is then the
        // distance between the two rounded ends.
        const double width = scale.LaidOutBy->LineWidth(op.Text, op.Font);
        canvas.DrawTextWithin(At(op.X), At(op.Y), op.Text, font, TranslateColor(op.Color),
                              std::max(1, At(op.X + width) - At(op.X)));
    }
    void operator()(const LineOp& op) const {
        canvas.Line(At(op.X1), At(op.Y1), At(op.X2), At(op.Y2), TranslateColor(op.Color), Pen(op.Width));
    }
    void operator()(const BoxOp& op) const {
        PixelRect r = Between(op.X1, op.Y1, op.X2, op.Y2);
        // The fill goes first, or it would cover the inner part of the outline.
        if (op.Fill) canvas.FillRect(r, TranslateColor(*op.Fill));
        canvas.DrawRect(r, TranslateColor(op.Color), Pen(op.Width));
    }
    void operator()(const CircleOp& op) const {
        PixelRect r = Between(op.X - op.Radius, op.Y - op.Radius, op.X + op.Radius, op.Y + op.Radius);
        if (op.Fill) canvas.FillEllipse(r, TranslateColor(*op.Fill));
        canvas.Ellipse(r, TranslateColor(op.Color), Pen(op.Width));
    }
    void operator()(const PSetOp& op) const {
        int x = At(op.X), y = At(op.Y);
        int d = Pen(op.Width);
        if (d <= 1) {
            canvas.FillRect({x, y, x + 1, y + 1}, TranslateColor(op.Color));
            return;
        }
        // A dot of the pen's width is a disc of that diameter around the point.
        int left = x - d / 2, top = y - d / 2;
        // With d = 3 and x = 10 the disc covers pixels 9 to 11.
        canvas.FillEllipse({left, top, left + d, top + d}, TranslateColor(op.Color));
    }
    void operator()(const PictureOp& op) const {
        if (!op.Image || op.Image->Empty()) return;
        // Both edges are rounded as positions, so pictures that touch in twips also touch in
        // pixels.
        PixelRect r{At(op.X), At(op.Y), At(op.X + op.Width), At(op.Y + op.Height)};
        if (!r.Empty()) canvas.DrawPicture(r, *op.Image);
    }
};

} // namespace

void PaintOps(Canvas& canvas, const std::vector<DrawOp>& ops, const OpsScale& scale) {
    OpPainter painter{canvas, scale};
    for (const DrawOp& op : ops) std::visit(painter, op);
}

} // namespace ui
