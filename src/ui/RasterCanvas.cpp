/*
 * Draws lines, ellipses, text and pictures into an array of colours, row after row. Shapes and
 * text reach it through Plot and FillRect, pictures through Blend, and these three clip to
 * Drawable(), so coordinates may lie outside the canvas. Rectangles leave out their Right column
 * and Bottom row. Plot stores its colour as given, so the shapes translate theirs first.
 */
#include "ui/RasterCanvas.h"

#include "ui/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace ui {

// Negative sizes become 0. The array's size is computed from width_ and height_, which must
// therefore be declared before pixels_.
RasterCanvas::RasterCanvas(int width, int height, Color background)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, TranslateColor(background)) {}

PixelRect RasterCanvas::Drawable() const {
    // Intersecting with the whole canvas keeps a clip larger than it from letting writes past the
    // array.
    PixelRect all{0, 0, width_, height_};
    return clip_ ? all.Intersect(*clip_) : all;
}

void RasterCanvas::Plot(int x, int y, Color c) {
    if (Drawable().Contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

Color RasterCanvas::Pixel(int x, int y) const {
    // Reading throws outside the canvas, where Plot does nothing, and it ignores the clip.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the canvas");
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Picture RasterCanvas::ToPicture() const {
    Picture p{width_, height_, {}};
    p.Pixels.reserve(pixels_.size());
    for (Color c : pixels_) p.Pixels.push_back(Picture::Opaque(c));
    return p;
}

void RasterCanvas::FillRect(const PixelRect& r, Color c) {
    PixelRect area = r.Intersect(Drawable());
    c = TranslateColor(c);
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + area.Left, std::max(area.Width(), 0), c);
}

void RasterCanvas::Line(int x1, int y1, int x2, int y2, Color c, int width) {
    c = TranslateColor(c);
    int w = std::max(width, 1);
    // An even width leans right and down: 4 gives 1 here, so the square covers x - 1 to x + 2.
    int before = (w - 1) / 2;
    // Bresenham; a thick line stamps a w x w square at every point of the path.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (int x = x1, y = y1;;) {
        if (w == 1)
            Plot(x, y, c);
        else
            FillRect({x - before, y - before, x - before + w, y - before + w}, c);
        // Tested after drawing, so both ends are drawn and a line of no length still leaves one
        // point.
        if (x == x2 && y == y2) break;
        // Both tests use the error from before either step, which allows a diagonal move: (0,0) to
        // (4,2) passes through (1,1), (2,1) and (3,2).
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// Pixels whose centre lies inside the ellipse of the bounds and, when inset > 0, outside
// the ellipse shrunk by inset pixels on every side.
void RasterCanvas::EllipseBand(const PixelRect& bounds, Color c, double inset) {
    if (bounds.Empty()) return;
    c = TranslateColor(c);
    double cx = (bounds.Left + bounds.Right) / 2.0, cy = (bounds.Top + bounds.Bottom) / 2.0;
    double rx = bounds.Width() / 2.0, ry = bounds.Height() / 2.0;
    auto inside = [&](double px, double py, double ax, double ay) {
        // An inset that uses up a radius leaves no hole, so a thick outline fills the ellipse;
        // this also avoids dividing by zero.
        if (ax <= 0 || ay <= 0) return false;
        double u = (px - cx) / ax, v = (py - cy) / ay;
        return u * u + v * v <= 1.0;
    };
    for (int y = bounds.Top; y < bounds.Bottom; ++y)
        for (int x = bounds.Left; x < bounds.Right; ++x) {
            // In a 4 x 4 box the corner's centre gives 0.5625 + 0.5625 = 1.125 and stays out; its
            // neighbour gives 0.625 and is drawn.
            double px = x + 0.5, py = y + 0.5;
            if (inside(px, py, rx, ry) && !(inset > 0 && inside(px, py, rx - inset, ry - inset))) Plot(x, y, c);
        }
}

void RasterCanvas::Ellipse(const PixelRect& bounds, Color c, int width) { EllipseBand(bounds, c, std::max(width, 1)); }

void RasterCanvas::FillEllipse(const PixelRect& bounds, Color c) { EllipseBand(bounds, c, 0); }

void RasterCanvas::DrawText(int x, int y, std::string_view text, const Font& font, Color c) {
    const TextMeasurer& m = CurrentTextMeasurer();
    int lineHeight = static_cast<int>(std::lround(m.LineHeight(font) / TwipsPerPixel));
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); };
    int top = y;
    for (std::string_view line : SplitLines(text)) {
        // Each character is a solid block, not a glyph: with a line height of 20 it spans rows 4
        // to 16, with the underline at 18.
        int glyphTop = top + lineHeight / 5, glyphBottom = top + lineHeight * 17 / 20;
        for (std::size_t i = 0; i < line.size();) {
            // Skips UTF-8 continuation bytes, so a character of several bytes makes one block.
            std::size_t next = i + 1;
            while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
            // Both edges are measured from the start of the line, so rounding does not add up
            // along it.
            int left = x + px(m.LineWidth(line.substr(0, i), font));
            int right = x + px(m.LineWidth(line.substr(0, next), font));
            if (line[i] != ' ' && line[i] != '\t')
                FillRect({left, glyphTop, std::max(left + 1, right - 1), glyphBottom}, c);
            i = next;
        }
        int lineRight = x + px(m.LineWidth(line, font));
        if (font.Underline) FillRect({x, top + lineHeight * 9 / 10, lineRight, top + lineHeight * 9 / 10 + 1}, c);
        if (font.Strikethrough) FillRect({x, top + lineHeight / 2, lineRight, top + lineHeight / 2 + 1}, c);
        top += lineHeight;
    }
}

void RasterCanvas::Blend(int x, int y, std::uint32_t rgba) {
    unsigned alpha = rgba >> 24;
    if (alpha == 0 || !Drawable().Contains(x, y)) return;
    Color& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // Adding 127 rounds to the nearest value; at alpha 255 the source comes through exactly.
    auto mix = [alpha](int s, int d) { return static_cast<int>((s * alpha + d * (255 - alpha) + 127) / 255); };
    dst = RGB(mix(Red(rgba), Red(dst)), mix(Green(rgba), Green(dst)), mix(Blue(rgba), Blue(dst)));
}

void RasterCanvas::DrawPicture(const PixelRect& target, const Picture& picture) {
    // A picture with fewer pixels than its size claims is not drawn, since At would be asked for
    // missing ones.
    if (target.Empty() || picture.Empty() ||
        picture.Pixels.size() < static_cast<std::size_t>(picture.Width) * picture.Height)
        return;
    PixelRect area = target.Intersect(Drawable());
    for (int y = area.Top; y < area.Bottom; ++y) {
        // Counted from the target's own top, not the clipped area's, so clipping neither shifts
        // nor rescales the picture. Two source rows on four target rows give 0, 0, 1, 1.
        int sy = static_cast<int>(static_cast<long long>(y - target.Top) * picture.Height / target.Height());
        for (int x = area.Left; x < area.Right; ++x) {
            int sx = static_cast<int>(static_cast<long long>(x - target.Left) * picture.Width / target.Width());
            Blend(x, y, picture.At(sx, sy));
        }
    }
}

} // namespace ui
