#pragma once
#include "ui/SoloFinestre.h"
// A surface in pixels that charts, the progress bar and hosted controls paint on.
// The real backend paints into a window; RasterCanvas paints into memory for tests.
#include "ui/Color.h"
#include "ui/Font.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// Screen geometry is kept in twips; at 96 dpi a pixel is 15 twips.
constexpr int TwipsPerPixel = 15;

// A rectangle of pixels whose right and bottom edges are exclusive, as the system's
// own rectangle fills take them.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    PixelRect Intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelSize&) const = default;
};

// An image: row-major pixels, each a Color with its opacity in the top byte
// (0xFF000000 opaque, 0 fully transparent).
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    static constexpr std::uint32_t Opaque(Color c) { return (c & 0xFFFFFF) | 0xFF000000u; }
    bool Empty() const { return Width <= 0 || Height <= 0; }
    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    bool operator==(const Picture&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
// Horizontal: the first colour at the left edge, the second at the right edge.
// Vertical: the first colour at the top edge, the second at the bottom edge.
enum class GradientDirection { Horizontal, Vertical };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void FillRect(const PixelRect& r, Color c) = 0;
    // Both end points are drawn; a width above 1 thickens the line around its path.
    virtual void Line(int x1, int y1, int x2, int y2, Color c, int width = 1) = 0;
    // The ellipse inscribed in the bounds.
    virtual void Ellipse(const PixelRect& bounds, Color c, int width = 1) = 0;
    virtual void FillEllipse(const PixelRect& bounds, Color c) = 0;
    // Text with the upper-left corner of its first line at (x, y); line breaks start new lines.
    virtual void DrawText(int x, int y, std::string_view text, const Font& font, Color c) = 0;
    // One line of text held within `width` pixels from x: a font whose glyphs run wider than
    // the width the text was laid out for is narrowed to it. By default the text as it is.
    virtual void DrawTextWithin(int x, int y, std::string_view line, const Font& font, Color c, int /*width*/) {
        DrawText(x, y, line, font, c);
    }
    // The picture stretched over the target rectangle.
    virtual void DrawPicture(const PixelRect& target, const Picture& picture) = 0;
    // Drawing outside the clip rectangle is dropped; no clip means the whole canvas.
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual std::optional<PixelRect> Clip() const = 0;
    // Size of a text in pixels; by default the current TextMeasurer's twips at 15 per pixel.
    virtual PixelSize MeasureText(std::string_view text, const Font& font) const;

    // The outline of a rectangle, drawn inside it.
    void DrawRect(const PixelRect& r, Color c, int width = 1);
    // A linear blend from one colour to the other across the rectangle: the end columns
    // (or rows) carry the two colours exactly.
    void GradientFill(const PixelRect& r, Color from, Color to, GradientDirection direction);
    // Text aligned inside a box and clipped to it.
    void DrawTextAligned(const PixelRect& box, std::string_view text, const Font& font, Color c,
                         HAlign h, VAlign v);
};

} // namespace ui
