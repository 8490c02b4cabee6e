/*
 * Compares picture operations and writes drawing operations as lines of text. Dump visits the
 * variant with Dumper, which joins a keyword, the positions and the attributes worth showing.
 * Points, Pen and FillText put a blank before each item they write, so their results can simply be
 * appended.
 */
#include "ui/DrawOps.h"

#include <cmath>
#include <cstdio>

namespace ui {

// Two pictures match when they share one image or hold equal ones; a missing image matches only
// another missing one.
bool PictureOp::operator==(const PictureOp& o) const {
    bool sameImage = Image == o.Image || (Image && o.Image && *Image == *o.Image);
    return X == o.X && Y == o.Y && Width == o.Width && Height == o.Height && sameImage;
}

std::string DumpNumber(double value) {
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0) rounded = 0; // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    // The zeros are stripped only as far as the point, so 100.00 becomes "100." and then "100",
    // while 2.50 becomes "2.5".
    if (text.back() == '.') text.pop_back();
    return text;
}

namespace {

// Escaping quotes and backslashes keeps the end of the text recognisable: a"b is written "a\"b".
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string Pen(Color color, int width) {
    std::string out;
    if (color != vbBlack) out += " color=" + std::to_string(color);
    if (width != 1) out += " width=" + std::to_string(width);
    return out;
}

// Unlike the pen's black, a black fill is written, as fill=0, because leaving it out means no
// fill.
std::string FillText(const std::optional<Color>& fill) {
    return fill ? " fill=" + std::to_string(*fill) : std::string();
}

std::string Points(std::initializer_list<double> values) {
    std::string out;
    for (double v : values) out += ' ' + DumpNumber(v);
    return out;
}

struct Dumper {
    std::string operator()(const TextOp& op) const {
        std::string out = "text" + Points({op.X, op.Y}) + ' ' + Quoted(op.Text) + " font=" + Quoted(op.Font.Name) +
                          ' ' + DumpNumber(op.Font.Size);
        if (op.Font.Bold) out += " bold";
        if (op.Font.Italic) out += " italic";
        if (op.Font.Underline) out += " underline";
        if (op.Font.Strikethrough) out += " strikethrough";
        // A text has no pen width; passing 1 makes Pen leave it out.
        return out + Pen(op.Color, 1);
    }
    std::string operator()(const LineOp& op) const {
        return "line" + Points({op.X1, op.Y1, op.X2, op.Y2}) + Pen(op.Color, op.Width);
    }
    std::string operator()(const BoxOp& op) const {
        return "box" + Points({op.X1, op.Y1, op.X2, op.Y2}) + Pen(op.Color, op.Width) + FillText(op.Fill);
    }
    std::string operator()(const CircleOp& op) const {
        return "circle" + Points({op.X, op.Y, op.Radius}) + Pen(op.Color, op.Width) + FillText(op.Fill);
    }
    std::string operator()(const PSetOp& op) const { return "pset" + Points({op.X, op.Y}) + Pen(op.Color, op.Width); }
    std::string operator()(const PictureOp& op) const {
        std::string out = "picture" + Points({op.X, op.Y, op.Width, op.Height});
        // Only the image's size is shown, so different pictures of equal size dump alike although
        // operator== tells them apart.
        if (op.Image) out += " image=" + std::to_string(op.Image->Width) + 'x' + std::to_string(op.Image->Height);
        return out;
    }
};

} // namespace

std::string Dump(const DrawOp& op) { return std::visit(Dumper{}, op); }

std::string Dump(const std::vector<DrawOp>& ops) {
    std::string out;
    for (const DrawOp& op : ops) out += Dump(op) + '\n';
    return out;
}

} // namespace ui
