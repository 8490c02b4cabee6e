#pragma once
#include "ui/SoloFinestre.h"
// Drawing operations as a drawing surface or the printer records them: positions and
// sizes in twips, pen widths in device pixels (the printer's DrawWidth), colours as given.
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Font.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ui {

// One line of text with the upper-left corner of its cell at (X, Y).
struct TextOp {
    double X = 0;
    double Y = 0;
    std::string Text;
    ui::Font Font;
    ui::Color Color = vbBlack;
    bool operator==(const TextOp&) const = default;
};

struct LineOp {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ui::Color Color = vbBlack;
    int Width = 1;
    bool operator==(const LineOp&) const = default;
};

// A rectangle between two corners; Fill is the colour of its inside when it is filled.
struct BoxOp {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ui::Color Color = vbBlack;
    int Width = 1;
    std::optional<ui::Color> Fill;
    bool operator==(const BoxOp&) const = default;
};

struct CircleOp {
    double X = 0, Y = 0, Radius = 0;
    ui::Color Color = vbBlack;
    int Width = 1;
    std::optional<ui::Color> Fill;
    bool operator==(const CircleOp&) const = default;
};

// A point: with a width above 1, a filled disc of that diameter centred on (X, Y).
struct PSetOp {
    double X = 0, Y = 0;
    ui::Color Color = vbBlack;
    int Width = 1;
    bool operator==(const PSetOp&) const = default;
};

struct PictureOp {
    double X = 0, Y = 0, Width = 0, Height = 0;
    std::shared_ptr<const ui::Picture> Image;
    bool operator==(const PictureOp& o) const;
};

using DrawOp = std::variant<TextOp, LineOp, BoxOp, CircleOp, PSetOp, PictureOp>;

// One line per operation, for example
//   text 1440 720 "Ritardi" font="Arial" 10 bold
//   line 0 1000 11906 1000 width=3
//   box 100 100 500 400 fill=255
//   pset 281 1467 width=45
// Black (0) and a width of 1 are left out; other colours are decimal numbers.
std::string Dump(const DrawOp& op);
std::string Dump(const std::vector<DrawOp>& ops);
// A number as the dumps write it: whole numbers bare, others with up to two decimals.
std::string DumpNumber(double value);

} // namespace ui
