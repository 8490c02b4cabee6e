#pragma once
// The canvas over a QPainter: what charts, picture boxes, hosted controls and printed
// pages draw on when they are shown or printed for real.
#include "ui/Canvas.h"

#include <QPainter>

namespace gui {

class QtCanvas : public ui::Canvas {
public:
    // The painter's device is width x height pixels; fonts take that device's resolution.
    QtCanvas(QPainter& painter, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void FillRect(const ui::PixelRect& r, ui::Color c) override;
    void Line(int x1, int y1, int x2, int y2, ui::Color c, int width = 1) override;
    void Ellipse(const ui::PixelRect& bounds, ui::Color c, int width = 1) override;
    void FillEllipse(const ui::PixelRect& bounds, ui::Color c) override;
    void DrawText(int x, int y, std::string_view text, const ui::Font& font, ui::Color c) override;
    void DrawTextWithin(int x, int y, std::string_view line, const ui::Font& font, ui::Color c, int width) override;
    void DrawPicture(const ui::PixelRect& target, const ui::Picture& picture) override;
    void SetClip(std::optional<ui::PixelRect> clip) override;
    std::optional<ui::PixelRect> Clip() const override { return clip_; }
    ui::PixelSize MeasureText(std::string_view text, const ui::Font& font) const override;

private:
    QPainter& painter_;
    int width_;
    int height_;
    std::optional<ui::PixelRect> clip_;
};

} // namespace gui
