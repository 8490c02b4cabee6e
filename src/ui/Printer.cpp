#include "ui/Printer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

struct PaperDimensions {
    double Width;
    double Height;
};

double FromMillimetres(double mm) { return std::round(mm * 1440 / 25.4); }

// Standard papers, portrait, in twips.
bool StandardPaper(int code, PaperDimensions& size) {
    switch (code) {
    case 1: case 2: size = {12240, 15840}; return true;                  // Letter
    case 3: size = {15840, 24480}; return true;                          // Tabloid
    case 4: size = {24480, 15840}; return true;                          // Ledger
    case 5: size = {12240, 20160}; return true;                          // Legal
    case 6: size = {7920, 12240}; return true;                           // Statement
    case 7: size = {10440, 15120}; return true;                          // Executive
    case 8: size = {FromMillimetres(297), FromMillimetres(420)}; return true; // A3
    case 9: case 10: size = {FromMillimetres(210), FromMillimetres(297)}; return true; // A4
    case 11: size = {FromMillimetres(148), FromMillimetres(210)}; return true; // A5
    case 12: size = {FromMillimetres(250), FromMillimetres(354)}; return true; // B4
    case 13: size = {FromMillimetres(182), FromMillimetres(257)}; return true; // B5
    case 14: size = {12240, 18720}; return true;                         // Folio
    case 15: size = {FromMillimetres(215), FromMillimetres(275)}; return true; // Quarto
    default: return false;
    }
}

// The largest paper the system describes: 3276.7 mm.
constexpr double MaxPaperTwips = 3276.7 * 1440 / 25.4;

// Whether the page puts anything on paper: a text of blanks alone shows nothing, unless a line
// of its font runs under or through it.
bool Inked(const PrintPage& page) {
    return std::any_of(page.Ops.begin(), page.Ops.end(), [](const DrawOp& op) {
        const auto* text = std::get_if<TextOp>(&op);
        return !text || text->Text.find_first_not_of(' ') != std::string::npos || text->Font.Underline ||
               text->Font.Strikethrough;
    });
}

[[noreturn]] void Refuse() { throw PrinterError(ErrInvalidPropertyValue, "Valore della proprietà non valido"); }

} // namespace

Printer::Printer(PrinterDevice device) : device_(std::move(device)) {
    PaperDimensions a4{};
    StandardPaper(vbPRPSA4, a4);
    paperWidth_ = a4.Width;
    paperHeight_ = a4.Height;
}

void Printer::SetPaperSize(int code) {
    if (code == vbPRPSUser) {
        if (!device_.AcceptsUserPaper) Refuse();
        paperSize_ = code;
        return;
    }
    PaperDimensions size{};
    if (!StandardPaper(code, size)) Refuse();
    paperSize_ = code;
    paperWidth_ = size.Width;
    paperHeight_ = size.Height;
}

void Printer::SetOrientation(int orientation) {
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) Refuse();
    orientation_ = orientation;
}

void Printer::SetCopies(int copies) {
    if (copies < 1) Refuse();
    copies_ = copies;
}

double Printer::Width() const { return orientation_ == vbPRORPortrait ? paperWidth_ : paperHeight_; }

double Printer::Height() const { return orientation_ == vbPRORPortrait ? paperHeight_ : paperWidth_; }

void Printer::SetPaperDimension(bool horizontal, double twips) {
    if (!device_.AcceptsUserPaper || !(twips >= 1 && twips <= MaxPaperTwips)) Refuse();
    bool alongPaperWidth = horizontal == (orientation_ == vbPRORPortrait);
    (alongPaperWidth ? paperWidth_ : paperHeight_) = twips;
    paperSize_ = vbPRPSUser;
}

void Printer::SetWidth(double twips) { SetPaperDimension(true, twips); }

void Printer::SetHeight(double twips) { SetPaperDimension(false, twips); }

void Printer::BeginOutput() {
    if (moved_ && CurrentY == moved_->From) {
        CurrentY = moved_->To;
        SetFlowLine();
    }
    started_ = true;
    if (pageTouched_) return;
    pageTouched_ = true;
    current_.Width = Width();
    current_.Height = Height();
}

DrawOp Printer::Within(const DrawOp& op) const {
    const double right = SurfaceWidth(), bottom = SurfaceHeight();
    auto cut = [](double v, double end) { return std::clamp(v, 0.0, end); };
    // A drawing wholly outside the area stays as it was drawn: moved onto the edge it would
    // become a rule the printout never drew.
    auto crosses = [&](double x1, double y1, double x2, double y2) {
        return std::min(x1, x2) <= right && std::max(x1, x2) >= 0 && std::min(y1, y2) <= bottom && std::max(y1, y2) >= 0;
    };
    if (const auto* line = std::get_if<LineOp>(&op)) {
        LineOp l = *line;
        // A rule or a border drawn to the sheet's edge ends at the printable area's.
        if ((l.X1 == l.X2 || l.Y1 == l.Y2) && crosses(l.X1, l.Y1, l.X2, l.Y2)) {
            l.X1 = cut(l.X1, right), l.X2 = cut(l.X2, right), l.Y1 = cut(l.Y1, bottom), l.Y2 = cut(l.Y2, bottom);
        }
        return l;
    }
    if (const auto* box = std::get_if<BoxOp>(&op)) {
        BoxOp b = *box;
        if (!crosses(b.X1, b.Y1, b.X2, b.Y2)) return b;
        b.X1 = cut(b.X1, right), b.X2 = cut(b.X2, right), b.Y1 = cut(b.Y1, bottom), b.Y2 = cut(b.Y2, bottom);
        return b;
    }
    if (const auto* picture = std::get_if<PictureOp>(&op)) {
        PictureOp pic = *picture;
        pic.X = cut(pic.X, right), pic.Y = cut(pic.Y, bottom);
        const double room = std::min(pic.Width > 0 ? (right - pic.X) / pic.Width : 1.0,
                                     pic.Height > 0 ? (bottom - pic.Y) / pic.Height : 1.0);
        // A picture larger than the area left from its corner keeps its proportions, smaller.
        if (room < 1) pic.Width *= std::max(room, 0.0), pic.Height *= std::max(room, 0.0);
        return pic;
    }
    return op;
}

void Printer::Record(const DrawOp& op) { current_.Ops.push_back(Within(op)); }

void Printer::TurnPage() {
    const double column = CurrentX;
    const ui::Font font = Font;
    const Color color = ForeColor;
    NewPage();
    if (PageHeading) {
        headingRunning_ = true;
        try {
            PageHeading(*this);
        } catch (...) {
            headingRunning_ = false;
            throw;
        }
        headingRunning_ = false;
        Font = font;
        ForeColor = color;
    }
    CurrentX = column;
    SetFlowLine();
    BeginOutput();
}

void Printer::BeforeTextLine(double heightTwips) {
    // The lines that run down the page fill it; a text the program placed by its position
    // stays where it was put. Half a twip of tolerance keeps the unit conversions' rounding
    // from turning a page.
    const double top = ToTwipsY(CurrentY);
    if (headingRunning_ || !OnFlowLine() || top < 0.5 || top + heightTwips <= SurfaceHeight() + 0.5) return;
    const double from = CurrentY;
    TurnPage();
    moved_ = MovedLine{from, CurrentY};
}

void Printer::KeepLines(int lines) {
    const double top = ToTwipsY(CurrentY);
    const double height = lines * Measurer().LineHeight(Font);
    if (headingRunning_ || current_.Ops.empty() || top < 0.5 || top + height <= SurfaceHeight() + 0.5) return;
    CurrentX = 0;
    TurnPage();
}

void Printer::NewPage() {
    moved_.reset();
    if (Inked(current_)) pages_.push_back(std::move(current_));
    current_ = PrintPage{};
    ForgetInk();
    pageTouched_ = false;
    CurrentX = 0;
    CurrentY = 0;
    SetFlowLine();
}

void Printer::Reset() {
    // The copies a document asks are its own: a printout that lays its copies out itself must
    // not have the printer make them again from what the one before it asked.
    copies_ = 1;
    moved_.reset();
    ForgetInk();
    started_ = false;
    pageTouched_ = false;
    current_ = PrintPage{};
    pages_.clear();
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc() {
    if (!started_) {
        Reset();
        return;
    }
    if (Inked(current_)) pages_.push_back(std::move(current_));
    if (pages_.empty()) {
        // Blank lines alone put nothing on paper.
        Reset();
        return;
    }
    PrintDocument document{DocumentName, device_.Name, paperSize_, orientation_, copies_, device_.Dpi,
                           std::move(pages_)};
    Reset();
    if (!sink_) throw PrinterError(ErrPrinter, "Errore della stampante");
    sink_->Print(document);
}

void Printer::KillDoc() { Reset(); }

PrinterSettings Printer::SaveSettings() const {
    return {ColorMode, DrawMode,  DrawStyle, DrawWidth, FillStyle, Font.Name,  Font.Bold,   Font.Size,
            ForeColor, paperSize_, Height(), Width(),   ScaleMode, FillColor, orientation_};
}

void Printer::RestoreSettings(const PrinterSettings& s) {
    auto attempt = [](auto&& write) {
        try {
            write();
        } catch (const PrinterError&) {
            // The printer keeps its own value, as when the setting was first refused.
        }
    };
    ColorMode = s.ColorMode;
    DrawMode = s.DrawMode;
    DrawStyle = s.DrawStyle;
    DrawWidth = s.DrawWidth;
    FillStyle = s.FillStyle;
    Font.Name = s.FontName;
    Font.Bold = s.FontBold;
    Font.Size = s.FontSize;
    ForeColor = s.ForeColor;
    // The page turns first as well, so that the width and height below land on the
    // sides they were saved from, also on a paper of the user's own.
    attempt([&] { SetOrientation(s.Orientation); });
    attempt([&] { SetPaperSize(s.PaperSize); });
    attempt([&] { SetHeight(s.Height); });
    attempt([&] { SetWidth(s.Width); });
    ScaleMode = s.ScaleMode;
    FillColor = s.FillColor;
    attempt([&] { SetOrientation(s.Orientation); });
    // Setting the width and height made the paper the user's own; the saved code comes last.
    attempt([&] { SetPaperSize(s.PaperSize); });
}

std::string Dump(const PrintDocument& document) {
    std::string out = "document \"" + document.Name + "\" device=\"" + document.DeviceName +
                      "\" paper=" + std::to_string(document.PaperSize) +
                      " orientation=" + std::to_string(document.Orientation) +
                      " copies=" + std::to_string(document.Copies) + " dpi=" + std::to_string(document.Dpi) + '\n';
    int number = 0;
    for (const PrintPage& page : document.Pages) {
        out += "page " + std::to_string(++number) + ' ' + DumpNumber(page.Width) + 'x' + DumpNumber(page.Height) + '\n';
        out += Dump(page.Ops);
    }
    return out;
}

} // namespace ui
