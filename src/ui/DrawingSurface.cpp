#include "ui/DrawingSurface.h"

namespace ui {

double DrawingSurface::UnitTwips(bool horizontal) const {
    switch (ScaleMode) {
    case vbPoints: return 20;
    case vbPixels: return PixelTwips();
    case vbCharacters: return horizontal ? 120 : 240;
    case vbInches: return 1440;
    case vbMillimeters: return 1440 / 25.4;
    case vbCentimeters: return 14400 / 25.4;
    default: return 1;
    }
}

std::optional<Color> DrawingSurface::SolidFill() const {
    if (FillStyle == vbFSSolid) return FillColor;
    return std::nullopt;
}

void DrawingSurface::NextLine() {
    CurrentX = 0;
    CurrentY += FromTwipsY(Measurer().LineHeight(Font));
    flowY_ = CurrentY;
}

void DrawingSurface::Output(std::string_view text, bool newLine) {
    BeginOutput();
    bool first = true;
    for (std::string_view line : SplitLines(text)) {
        if (!first) NextLine();
        first = false;
        if (line.empty()) continue;
        BeforeTextLine(Measurer().LineHeight(Font));
        Record(TextOp{ToTwipsX(CurrentX), ToTwipsY(CurrentY), std::string(line), Font, ForeColor});
        CurrentX += FromTwipsX(Measurer().LineWidth(line, Font));
    }
    if (newLine) NextLine();
}

void DrawingSurface::Print(std::string_view text) { Output(text, true); }

void DrawingSurface::PrintInline(std::string_view text) { Output(text, false); }

void DrawingSurface::Tab(int column) {
    BeginOutput();
    double target = FromTwipsX((column < 1 ? 0 : column - 1) * Measurer().AverageCharWidth(Font));
    // A small tolerance keeps rounding of the unit conversions from skipping a line.
    if (CurrentX > target + 1e-6) NextLine();
    CurrentX = target;
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, std::optional<Color> color, LineBox box) {
    BeginOutput();
    Color pen = color.value_or(ForeColor);
    double tx1 = ToTwipsX(x1), ty1 = ToTwipsY(y1), tx2 = ToTwipsX(x2), ty2 = ToTwipsY(y2);
    if (box == LineBox::None)
        Record(LineOp{tx1, ty1, tx2, ty2, pen, PenWidth()});
    else
        Record(BoxOp{tx1, ty1, tx2, ty2, pen, PenWidth(), box == LineBox::BF ? std::optional<Color>(pen) : SolidFill()});
    CurrentX = x2;
    CurrentY = y2;
}

void DrawingSurface::LineTo(double x2, double y2, std::optional<Color> color, LineBox box) {
    Line(CurrentX, CurrentY, x2, y2, color, box);
}

void DrawingSurface::Circle(double x, double y, double radius, std::optional<Color> color) {
    BeginOutput();
    Record(CircleOp{ToTwipsX(x), ToTwipsY(y), ToTwipsX(radius), color.value_or(ForeColor), PenWidth(), SolidFill()});
    CurrentX = x;
    CurrentY = y;
}

void DrawingSurface::PSet(double x, double y, std::optional<Color> color) {
    BeginOutput();
    Record(PSetOp{ToTwipsX(x), ToTwipsY(y), color.value_or(ForeColor), PenWidth()});
    CurrentX = x;
    CurrentY = y;
}

void DrawingSurface::PaintPicture(std::shared_ptr<const Picture> picture, double x, double y, double width,
                                  double height) {
    if (!picture) return;
    BeginOutput();
    double w = width > 0 ? ToTwipsX(width) : picture->Width * double(TwipsPerPixel);
    double h = height > 0 ? ToTwipsY(height) : picture->Height * double(TwipsPerPixel);
    Record(PictureOp{ToTwipsX(x), ToTwipsY(y), w, h, std::move(picture)});
}

double DrawingSurface::TextWidth(std::string_view text) const {
    return FromTwipsX(ui::TextWidth(text, Font, Measurer()));
}

double DrawingSurface::TextHeight(std::string_view text) const {
    return FromTwipsY(ui::TextHeight(text, Font, Measurer()));
}

void RecordingSurface::Cls() {
    ops_.clear();
    CurrentX = 0;
    CurrentY = 0;
}

void RecordingSurface::Resize(double widthTwips, double heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
}

} // namespace ui
