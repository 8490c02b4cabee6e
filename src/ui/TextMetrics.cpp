/*
 * Measures text in twips through a replaceable measurer and picks font sizes that fit a column
 * pitch. TextWidth and TextHeight split the text into lines, then combine the measurer's figures
 * for them. Font fitting goes through the fixed metric instead, so installing another measurer
 * leaves its sizes unchanged.
 */
#include "ui/TextMetrics.h"

#include "vb/vb.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace ui {

namespace {

const FixedTextMeasurer fixedMeasurer;
// Not owned: an installed measurer must outlive its use here.
const TextMeasurer* currentMeasurer = &fixedMeasurer;

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool IsFixedPitch(std::string_view fontName) {
    static constexpr std::array<std::string_view, 6> names{"Courier New", "Courier", "Lucida Console",
                                                           "Consolas",    "Fixedsys", "Terminal"};
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return EqualNoCase(n, fontName); });
}

Font FittedFont(std::string_view name, double size, double pitch) {
    Font f;
    f.Name = std::string(name);
    f.Size = size > 0 ? size : 9;
    const double width = PrintTextMeasurer().LineWidth("0", f);
    // Scales in proportion, then rounds down to a half point, with 1 as the floor even if that is
    // still too wide. Courier New at 10 is 120 wide, so a pitch of 100 gives 8.33, then 8. A pitch
    // of zero or less keeps the size.
    if (width > pitch && pitch > 0) f.Size = std::max(1.0, std::floor(f.Size * pitch / width * 2) / 2);
    return f;
}

Font ColumnFont(std::string_view name, double size, double pitch) {
    return FittedFont(IsFixedPitch(name) ? name : std::string_view("Courier New"), size, pitch);
}

// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Added even when empty, so "" gives one line and "a\n" gives two; TextHeight relies on there
    // being at least one.
    lines.push_back(text.substr(start));
    return lines;
}

double FixedTextMeasurer::AverageCharWidth(const Font& font) const {
    if (IsFixedPitch(font.Name)) return font.Size * 12;
    return font.Size * (font.Bold ? 11 : 10);
}

double FixedTextMeasurer::LineWidth(std::string_view line, const Font& font) const {
    return static_cast<double>(vb::Len(line)) * AverageCharWidth(font);
}

double FixedTextMeasurer::LineHeight(const Font& font) const { return font.Size * 24; }

const TextMeasurer& CurrentTextMeasurer() { return *currentMeasurer; }

const TextMeasurer& PrintTextMeasurer() { return fixedMeasurer; }

void SetTextMeasurer(const TextMeasurer* measurer) { currentMeasurer = measurer ? measurer : &fixedMeasurer; }

double TextWidth(std::string_view text, const Font& font, const TextMeasurer& m) {
    double widest = 0;
    for (auto line : SplitLines(text)) widest = std::max(widest, m.LineWidth(line, font));
    return widest;
}

double TextHeight(std::string_view text, const Font& font, const TextMeasurer& m) {
    return static_cast<double>(SplitLines(text).size()) * m.LineHeight(font);
}

} // namespace ui
