#pragma once
#include "ui/SoloFinestre.h"
// An in-memory canvas of RGB pixels, for tests and for painting off screen.
// Text is shown without glyphs: each visible character is a solid block in its
// measured cell, so a test can see where text went and how wide it is.
#include "ui/Canvas.h"

namespace ui {

class RasterCanvas : public Canvas {
public:
    RasterCanvas(int width, int height, Color background = vbWhite);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void FillRect(const PixelRect& r, Color c) override;
    void Line(int x1, int y1, int x2, int y2, Color c, int width = 1) override;
    void Ellipse(const PixelRect& bounds, Color c, int width = 1) override;
    void FillEllipse(const PixelRect& bounds, Color c) override;
    void DrawText(int x, int y, std::string_view text, const Font& font, Color c) override;
    void DrawPicture(const PixelRect& target, const Picture& picture) override;
    void SetClip(std::optional<PixelRect> clip) override { clip_ = clip; }
    std::optional<PixelRect> Clip() const override { return clip_; }

    // The colour at a pixel; throws std::out_of_range outside the canvas.
    Color Pixel(int x, int y) const;
    Picture ToPicture() const;

private:
    PixelRect Drawable() const;
    void Plot(int x, int y, Color c);
    void Blend(int x, int y, std::uint32_t rgba);
    void EllipseBand(const PixelRect& bounds, Color c, double inset);

    int width_;
    int height_;
    std::vector<Color> pixels_;
    std::optional<PixelRect> clip_;
};

} // namespace ui
