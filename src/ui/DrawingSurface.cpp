/*
 * Converts drawing calls from scale units into operations in twips, hands them to Record and keeps
 * the current position up to date. Printed text passes from Output, which splits it into lines, to
 * OutputLine, which fits each within FlowWidth, and on to RecordLine. RecordLine notes in ink_ how
 * far the texts on a line reach, and OutputLine consults that before moving a later text left.
 */
#include "ui/DrawingSurface.h"

#include <algorithm>

namespace ui {

// The axis matters only for characters, whose cell is 120 twips wide and 240 high. The metric
// units divide 1440 twips by 25.4 mm to the inch, so a millimetre is about 56.69 twips.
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

// flowY_ is set before the hook runs, so OnFlowLine already holds when AfterNewLine is called.
void DrawingSurface::NextLine() {
    CurrentX = 0;
    CurrentY += FromTwipsY(Measurer().LineHeight(Font));
    flowY_ = CurrentY;
    AfterNewLine();
}

void DrawingSurface::RecordLine(double xTwips, std::string_view line) {
    BeforeTextLine(Measurer().LineHeight(Font));
    // Read only after BeforeTextLine, since an override may move the position, for instance to
    // another sheet.
    const double y = ToTwipsY(CurrentY);
    Record(TextOp{xTwips, y, std::string(line), Font, ForeColor});
    CurrentX = FromTwipsX(xTwips + Measurer().LineWidth(line, Font));
    // For a line of blanks find_last_not_of gives npos, and adding 1 wraps to 0, so shown is
    // empty: the position has moved but the ink stays as it was.
    const std::string_view shown = line.substr(0, line.find_last_not_of(' ') + 1);
    if (shown.empty()) return;
    const double end = xTwips + Measurer().LineWidth(shown, Font);
    // A text on another line starts the ink afresh; on the same line the furthest end is kept, so
    // a later text printed further left does not shorten it.
    if (!ink_ || ink_->Y != y) ink_ = Ink{y, end};
    else ink_->End = std::max(ink_->End, end);
}

double DrawingSurface::InkEnd() const { return ink_ && ink_->Y == ToTwipsY(CurrentY) ? ink_->End : 0; }

void DrawingSurface::OutputLine(std::string_view line) {
    const TextMeasurer& m = Measurer();
    const double limit = FlowWidth();
    double x = ToTwipsX(CurrentX);
    const double width = m.LineWidth(line, Font);
    // Half a twip of tolerance keeps the unit conversions' rounding from moving a text.
    if (limit <= 0 || (x >= 0 && x + width <= limit + 0.5)) {
        RecordLine(x, line);
        return;
    }
    // Blanks at the end of a text show nothing: a text that fits without them is printed
    // without them where it stands, and the position still moves past them.
    line = line.substr(0, line.find_last_not_of(' ') + 1);
    const double shown = m.LineWidth(line, Font);
    if (line.empty() || (x >= 0 && x + shown <= limit + 0.5)) {
        if (!line.empty()) RecordLine(x, line);
        // Replaces the position RecordLine set, so that the dropped blanks count too.
        CurrentX = FromTwipsX(x + width);
        return;
    }
    const size_t start = std::min(line.find_first_not_of(' '), line.size());
    const size_t blank = line.find(' ', start);
    const double firstWord = m.LineWidth(line.substr(0, blank), Font);
    // A text that fits the line's width, whatever blanks it holds (a page number, a column's
    // heading, a label placed past the edge), ends at the edge instead; but one that would then
    // cover what its line printed before it goes on at its column below, broken at a blank.
    const double moved = std::clamp(x, 0.0, limit - shown);
    // With a limit of 1000, a text 300 wide at 900 would move to 700. If the ink ends at 600 it is
    // printed there; if it ends at 800 the text is broken at column 900 instead, provided it has a
    // blank after its first word and that word fits in the remaining 100.
    if (shown <= limit + 0.5 && (moved >= InkEnd() - 0.5 || blank == std::string_view::npos ||
                                 std::max(x, 0.0) + firstWord > limit + 0.5)) {
        RecordLine(moved, line);
        return;
    }
    x = std::max(x, 0.0);
    // A column at or past the edge would leave no room, so at least an average character's width
    // is granted.
    const double room = std::max(limit - x, m.AverageCharWidth(Font));
    while (!line.empty()) {
        // The longest piece ending at a blank that fits, else the characters that fit.
        size_t cut = 0;
        // With room for eight equal characters, "aaa bbb ccc" has blanks at 3 and 7; both pieces
        // fit, so cut ends at 7 and "ccc" is left for the next line.
        for (size_t i = line.find(' '); i != std::string_view::npos; i = line.find(' ', i + 1)) {
            if (m.LineWidth(line.substr(0, i), Font) > room + 0.5) break;
            cut = i;
        }
        if (m.LineWidth(line, Font) <= room + 0.5) cut = line.size();
        if (cut == 0) {
            // Steps over UTF-8 continuation bytes (10xxxxxx), so that a cut never splits a
            // character.
            auto after = [&](size_t i) {
                for (++i; i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80;) ++i;
                return i;
            };
            // One character is taken even when it is wider than the room; otherwise the outer loop
            // would never end.
            cut = after(0);
            for (size_t next = after(cut); cut < line.size(); cut = next, next = after(next))
                if (m.LineWidth(line.substr(0, next), Font) > room + 0.5) break;
        }
        std::string_view piece = line.substr(0, cut);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        // x stays fixed although NextLine returns CurrentX to 0, so the pieces line up under the
        // first.
        RecordLine(x, piece);
        line.remove_prefix(cut);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        // Leaves before NextLine, because whether the position goes on to a new line is for Output
        // to decide.
        if (line.empty()) break;
        NextLine();
    }
}

void DrawingSurface::Output(std::string_view text, bool newLine) {
    BeginOutput();
    bool first = true;
    for (std::string_view line : SplitLines(text)) {
        if (!first) NextLine();
        first = false;
        // An empty line records nothing, but the NextLine around it still advances the position.
        if (line.empty()) continue;
        OutputLine(line);
    }
    if (newLine) NextLine();
}

void DrawingSurface::Print(std::string_view text) { Output(text, true); }

void DrawingSurface::PrintInline(std::string_view text) { Output(text, false); }

void DrawingSurface::Tab(int column) {
    BeginOutput();
    // With an average width of 100 twips, column 5 lies at 400; a position at 500 goes to 400 on
    // the next line. Columns below 1 count as the first.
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
    // The radius is converted with the horizontal unit, which matters in characters: 2 gives 240
    // twips, not 480.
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
    // Returning before BeginOutput keeps a missing picture from counting as output.
    if (!picture) return;
    BeginOutput();
    double w = width > 0 ? ToTwipsX(width) : picture->Width * double(TwipsPerPixel);
    double h = height > 0 ? ToTwipsY(height) : picture->Height * double(TwipsPerPixel);
    // The sizes are worked out beforehand because the pointer is moved away here. The current
    // position stays where it was.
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
    // Without this, a new text could be kept clear of texts that have just been erased.
    ForgetInk();
    CurrentX = 0;
    CurrentY = 0;
}

// Operations already recorded keep their twips; only the reported size changes.
void RecordingSurface::Resize(double widthTwips, double heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
}

} // namespace ui
