#pragma once
#include "ui/SoloFinestre.h"
// Text measures in twips. The platform layer measures through one replaceable
// TextMeasurer: the headless layer and the tests use FixedTextMeasurer, a plain
// deterministic metric, and a real backend installs its font metrics instead.
#include "ui/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of one line of text (no line breaks in it), in twips.
    virtual double LineWidth(std::string_view line, const Font& font) const = 0;
    // Height of one line, leading included: the step of the printer's Print.
    virtual double LineHeight(const Font& font) const = 0;
    // The width of one character column (Tab) of the font.
    virtual double AverageCharWidth(const Font& font) const = 0;
};

// The fixed metric (1 point = 20 twips):
// - a line is 1.2 em high: Size x 24 twips;
// - every character of a fixed-pitch font ("Courier New", "Courier", "Lucida Console",
//   "Consolas", "Fixedsys", "Terminal") is 0.6 em wide: Size x 12 twips, bold or not;
// - every character of any other font is 0.5 em wide (Size x 10 twips), 10% more in bold.
// Characters are counted as UTF-8 code points.
class FixedTextMeasurer : public TextMeasurer {
public:
    double LineWidth(std::string_view line, const Font& font) const override;
    double LineHeight(const Font& font) const override;
    double AverageCharWidth(const Font& font) const override;
};

bool IsFixedPitch(std::string_view fontName);
// The font of a printout laid out in fixed columns, which places its characters one by one
// `pitch` twips apart: in a proportional font such letters read spread ("Est r azi one"). The
// font named when it is fixed-pitch, else Courier New; at the size named, or at the largest
// half point below it whose characters fit their columns (measured as printed pages are).
Font ColumnFont(std::string_view name, double size, double pitch);
// The font named, at the size named or, where its figures are wider than `pitch`, at the largest
// half point below it whose figures fit (measured as printed pages are): a printout whose
// columns narrow to fit the sheet keeps its font without printing figures over each other.
Font FittedFont(std::string_view name, double size, double pitch);
// The lines of a text split at CR LF, CR or LF.
std::vector<std::string_view> SplitLines(std::string_view text);

// The measurer in use; nullptr puts the fixed metric back.
const TextMeasurer& CurrentTextMeasurer();
// The metric of printed pages, whatever backend shows the screen: the fixed metric. The
// printer lays out its lines and widths by it, the desktop backend draws each printed text
// within the width it gives, so a page recorded without a screen is the page on paper.
const TextMeasurer& PrintTextMeasurer();
void SetTextMeasurer(const TextMeasurer* measurer);

// As the runtime measures a text: the width of its widest line, and the height of all
// its lines (an empty text is one line high). Twips.
double TextWidth(std::string_view text, const Font& font, const TextMeasurer& m = CurrentTextMeasurer());
double TextHeight(std::string_view text, const Font& font, const TextMeasurer& m = CurrentTextMeasurer());

} // namespace ui
