#pragma once
#include "ui/SoloFinestre.h"
// The printer as the program drives it: the drawing methods of a surface on pages in
// twips, page set-up (paper, orientation, copies), NewPage, EndDoc and KillDoc. A
// document is recorded page by page and handed at EndDoc to a PrintSink: the headless
// platform keeps it for tests, the desktop backend renders it to a printer or a PDF.
#include "ui/DrawingSurface.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

// The strip along every edge of the sheet that a printer cannot reach, a sixth of an inch.
// Positions count from the corner inside it at the left and upper edges, on paper and in a PDF
// file alike, and what a page draws stays within the printable area, which ends as far in from
// the right and lower edges: the printer's ScaleWidth and ScaleHeight.
inline constexpr double PrintMargin = 240; // twips

// PaperSize codes.
constexpr int vbPRPSLetter = 1;
constexpr int vbPRPSLegal = 5;
constexpr int vbPRPSA3 = 8;
constexpr int vbPRPSA4 = 9;
constexpr int vbPRPSA5 = 11;
constexpr int vbPRPSUser = 256;
// Orientation codes.
constexpr int vbPRORPortrait = 1;
constexpr int vbPRORLandscape = 2;
// ColorMode codes.
constexpr int vbPRCMMonochrome = 1;
constexpr int vbPRCMColor = 2;

// A printer failure, with the runtime's error number: 380 for a value the printer
// refuses, 482 for a printer error.
class PrinterError : public std::runtime_error {
public:
    PrinterError(int number, const std::string& description) : std::runtime_error(description), Number(number) {}
    int Number;
};
constexpr int ErrInvalidPropertyValue = 380;
constexpr int ErrPrinter = 482;

// The printer settings that slip printing saves before it sets up its page and gives
// back afterwards.
struct PrinterSettings {
    int ColorMode = vbPRCMColor;
    int DrawMode = vbCopyPen;
    int DrawStyle = vbSolid;
    int DrawWidth = 1;
    int FillStyle = vbFSTransparent;
    std::string FontName;
    bool FontBold = false;
    double FontSize = 0;
    Color ForeColor = vbBlack;
    int PaperSize = vbPRPSA4;
    double Height = 0;
    double Width = 0;
    int ScaleMode = vbTwips;
    Color FillColor = vbBlack;
    int Orientation = vbPRORPortrait;
    bool operator==(const PrinterSettings&) const = default;
};

struct PrintPage {
    double Width = 0; // twips, as the page lies (landscape pages are wider than high)
    double Height = 0;
    std::vector<DrawOp> Ops;
};

struct PrintDocument {
    std::string Name;
    std::string DeviceName;
    int PaperSize = vbPRPSA4;
    int Orientation = vbPRORPortrait;
    int Copies = 1;
    int Dpi = 600; // the size of the pixels that pen widths count
    std::vector<PrintPage> Pages;
};

// The document as text: a heading line, then "page n WxH" and one line per operation.
std::string Dump(const PrintDocument& document);

class PrintSink {
public:
    virtual ~PrintSink() = default;
    // Prints a finished document; a failure is thrown as PrinterError.
    virtual void Print(const PrintDocument& document) = 0;
};

// The printer the user chose: its name, its resolution and whether it takes a paper
// size of the user's own; the unprintable strips at the left and upper edges of the sheet
// in device pixels, and its fonts (empty when the backend does not list them).
struct PrinterDevice {
    std::string Name;
    int Dpi = 600;
    bool AcceptsUserPaper = true;
    // The margin at 600 dpi, as the desktop backend's printers and PDF files have it.
    int PhysicalOffsetX = 100;
    int PhysicalOffsetY = 100;
    std::vector<std::string> Fonts{};
};

class Printer : public DrawingSurface {
public:
    explicit Printer(PrinterDevice device = {});

    void SetSink(PrintSink* sink) { sink_ = sink; }
    // Another printer: the settings stay, the next pages go to the new device.
    void SetDevice(const PrinterDevice& device) { device_ = device; }
    const std::string& DeviceName() const { return device_.Name; }
    const PrinterDevice& Device() const { return device_; }
    double TwipsPerPixelX() const { return PixelTwips(); }
    double TwipsPerPixelY() const { return PixelTwips(); }

    std::string DocumentName = "Quintara";
    int ColorMode = vbPRCMColor;
    int PrintQuality = -4; // high

    // Page set-up. A value the printer refuses throws PrinterError 380 and changes
    // nothing. A standard paper code sets the page size; setting the width or the
    // height makes the paper the user's own (256). Orientation turns the page.
    int PaperSize() const { return paperSize_; }
    void SetPaperSize(int code);
    int Orientation() const { return orientation_; }
    void SetOrientation(int orientation);
    // The copies of the document being drawn, which the printer makes from it (a printout
    // that lays its copies out itself leaves one); each document starts at one.
    int Copies() const { return copies_; }
    void SetCopies(int copies);
    double Width() const; // twips, the sheet as it lies
    double Height() const;
    void SetWidth(double twips);
    void SetHeight(double twips);

    // The number of the page being drawn, from 1.
    int Page() const { return static_cast<int>(pages_.size()) + 1; }
    // A page ends when it is full: a line of text that follows the lines printed before it
    // and would end below the printable area starts a new page, as a printer does by itself
    // (a text placed at a position of the program's stays there), and goes on at its column in
    // its own font and colour. The new page opens with PageHeading when there is one: the
    // heading a printout repeats on each of its pages (it is not repeated while it prints);
    // a printout sets it for the pages it draws with a PageHeadingScope.
    std::function<void(Printer&)> PageHeading;
    // Ends the page; the position goes back to the upper-left corner. A page with nothing
    // drawn on it, or only texts of blanks, is no sheet: it is not kept, and the next page
    // takes its number.
    void NewPage();
    // Keeps the next lines of the current font together: when that many do not fit below
    // the position, the page ends there and the lines start the next one, after its heading,
    // as when a line fills the page (a row printed on several lines is not split).
    void KeepLines(int lines);
    // Ends the document and hands it to the sink. A page begun by NewPage with nothing
    // on it is not printed; a document with no output at all is not printed either.
    // Throws PrinterError 482 when there is no sink; the document is gone either way.
    void EndDoc();
    // Drops the document being drawn.
    void KillDoc();

    PrinterSettings SaveSettings() const;
    // Writes the settings back in the order ColorMode, DrawMode, DrawStyle, DrawWidth,
    // FillStyle, font name, bold, size, ForeColor, PaperSize, Height, Width, ScaleMode,
    // FillColor, Orientation and PaperSize once more; a value refused is skipped. The
    // orientation is also set before the page size, so that a landscape page of the
    // user's own size comes back with its sides the right way round.
    void RestoreSettings(const PrinterSettings& settings);

protected:
    void Record(const DrawOp& op) override;
    void BeginOutput() override;
    void BeforeTextLine(double heightTwips) override;
    void AfterNewLine() override { moved_.reset(); }
    // The printable area: the sheet less the margin on every side.
    double SurfaceWidth() const override { return Width() - 2 * PrintMargin; }
    double SurfaceHeight() const override { return Height() - 2 * PrintMargin; }
    double FlowWidth() const override { return SurfaceWidth(); }
    double PixelTwips() const override { return 1440.0 / (device_.Dpi > 0 ? device_.Dpi : 600); }
    const TextMeasurer& Measurer() const override { return PrintTextMeasurer(); }

private:
    void SetPaperDimension(bool horizontal, double twips);
    void Reset();
    // Ends the page and opens the next with the heading; the position stays at its column
    // in the font and colour it had. Where the heading ends, the line that did not fit goes.
    void TurnPage();
    // A drawing held within the printable area: lines and boxes cut at its edges, a picture
    // made smaller to fit from its corner.
    DrawOp Within(const DrawOp& op) const;

    PrinterDevice device_;
    PrintSink* sink_ = nullptr;
    int paperSize_ = vbPRPSA4;
    int orientation_ = vbPRORPortrait;
    int copies_ = 1;
    double paperWidth_;  // the paper as it lies in portrait
    double paperHeight_;
    bool started_ = false;     // the document has output
    bool pageTouched_ = false; // the current page has output
    bool headingRunning_ = false;
    // The line that did not fit and went to the next page, and where it went there: a text
    // placed back on that line (a row drawn a character at a time) follows it, until the
    // lines move on.
    struct MovedLine {
        double From;
        double To;
    };
    std::optional<MovedLine> moved_;
    PrintPage current_;
    std::vector<PrintPage> pages_;
};

// The heading of the pages the printer starts by itself, for as long as the scope lives;
// the heading the printer had before comes back afterwards.
class PageHeadingScope {
public:
    PageHeadingScope(Printer& printer, std::function<void(Printer&)> heading)
        : printer_(printer), before_(std::move(printer.PageHeading)) {
        printer_.PageHeading = std::move(heading);
    }
    ~PageHeadingScope() { printer_.PageHeading = std::move(before_); }
    PageHeadingScope(const PageHeadingScope&) = delete;
    PageHeadingScope& operator=(const PageHeadingScope&) = delete;

private:
    Printer& printer_;
    std::function<void(Printer&)> before_;
};

} // namespace ui
