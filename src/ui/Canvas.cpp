/*
 * Builds outlines, gradients and aligned text from the primitives each surface supplies: FillRect,
 * DrawText and the clip calls. Everything is in pixels with exclusive right and bottom edges, so
 * adjoining strips meet without overlapping.
 */
#include "ui/Canvas.h"

#include "ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Rectangles that do not meet give a result with crossed edges, which Empty reports as empty.
PixelRect PixelRect::Intersect(const PixelRect& other) const {
    return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
            std::min(Bottom, other.Bottom)};
}

PixelSize Canvas::MeasureText(std::string_view text, const Font& font) const {
    return {static_cast<int>(std::lround(TextWidth(text, font) / TwipsPerPixel)),
            static_cast<int>(std::lround(TextHeight(text, font) / TwipsPerPixel))};
}

void Canvas::DrawRect(const PixelRect& r, Color c, int width) {
    if (r.Empty()) return;
    // The empty check above guarantees an upper limit of at least 1, which clamp needs. The side
    // strips then fit between the top and bottom ones.
    int w = std::clamp(width, 1, std::min(r.Width(), r.Height()));
    FillRect({r.Left, r.Top, r.Right, r.Top + w}, c);
    FillRect({r.Left, r.Bottom - w, r.Right, r.Bottom}, c);
    FillRect({r.Left, r.Top + w, r.Left + w, r.Bottom - w}, c);
    FillRect({r.Right - w, r.Top + w, r.Right, r.Bottom - w}, c);
}

void Canvas::GradientFill(const PixelRect& r, Color from, Color to, GradientDirection direction) {
    if (r.Empty()) return;
    from = TranslateColor(from);
    to = TranslateColor(to);
    bool horizontal = direction == GradientDirection::Horizontal;
    int steps = horizontal ? r.Width() : r.Height();
    auto blend = [&](int a, int b, int i) {
        // A single step would divide by zero below. Over 5 steps from 0 to 255 the values are 0,
        // 64, 128, 191 and 255.
        if (steps == 1) return a;
        return static_cast<int>(std::lround(a + static_cast<double>(b - a) * i / (steps - 1)));
    };
    for (int i = 0; i < steps; ++i) {
        Color c = RGB(blend(Red(from), Red(to), i), blend(Green(from), Green(to), i), blend(Blue(from), Blue(to), i));
        if (horizontal)
            FillRect({r.Left + i, r.Top, r.Left + i + 1, r.Bottom}, c);
        else
            FillRect({r.Left, r.Top + i, r.Right, r.Top + i + 1}, c);
    }
}

void Canvas::DrawTextAligned(const PixelRect& box, std::string_view text, const Font& font, Color c, HAlign h,
                             VAlign v) {
    PixelSize size = MeasureText(text, font);
    int x = h == HAlign::Left ? box.Left
            : h == HAlign::Right ? box.Right - size.Width
                                 : box.Left + (box.Width() - size.Width) / 2;
    int y = v == VAlign::Top ? box.Top
            : v == VAlign::Bottom ? box.Bottom - size.Height
                                  : box.Top + (box.Height() - size.Height) / 2;
    std::optional<PixelRect> saved = Clip();
    // Intersecting with the caller's clip keeps the text from escaping it; afterwards the saved
    // state returns, even when that was no clip.
    SetClip(saved ? saved->Intersect(box) : box);
    DrawText(x, y, text, font, c);
    SetClip(saved);
}

} // namespace ui
