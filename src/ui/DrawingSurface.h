#pragma once
#include "ui/SoloFinestre.h"
// The drawing methods of a surface in the runtime's manner: a current position,
// pen, fill and font state, Print, Line, Circle, PSet and PaintPicture. Every drawing
// becomes a DrawOp in twips, handed to Record. The printer and the picture box build
// on it; RecordingSurface keeps the operations in a list.
#include "ui/DrawOps.h"
#include "ui/TextMetrics.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

// ScaleMode values.
constexpr int vbUser = 0;
constexpr int vbTwips = 1;
constexpr int vbPoints = 2;
constexpr int vbPixels = 3;
constexpr int vbCharacters = 4;
constexpr int vbInches = 5;
constexpr int vbMillimeters = 6;
constexpr int vbCentimeters = 7;
// FillStyle values: only solid fills are drawn; the hatch patterns (2 to 7) fill nothing.
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;
// DrawMode and DrawStyle defaults.
constexpr int vbCopyPen = 13;
constexpr int vbSolid = 0;

// The 'B' and 'BF' flags of Line.
enum class LineBox { None, B, BF };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Positions, sizes and the current position are in ScaleMode units; an unknown
    // ScaleMode (user scales included) counts as twips.
    double CurrentX = 0;
    double CurrentY = 0;
    int ScaleMode = vbTwips;
    ui::Font Font;
    Color ForeColor = vbBlack;
    Color FillColor = vbBlack;
    int FillStyle = vbFSTransparent;
    int DrawWidth = 1; // device pixels; below 1 draws as 1
    int DrawMode = vbCopyPen;
    int DrawStyle = vbSolid;

    // Print text: the text at the current position, then the start of the next line.
    void Print(std::string_view text = {});
    // Print text; : the text, and the position stays after it on the same line.
    void PrintInline(std::string_view text);
    // Print Tab(column); : moves to character column n (column 1 at the left edge, each
    // column as wide as an average character of the font), on the next line when the
    // position is already past it.
    void Tab(int column);

    // Line (x1, y1)-(x2, y2), colour, B / BF. The position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {}, LineBox box = LineBox::None);
    // Line -(x2, y2): from the current position.
    void LineTo(double x2, double y2, std::optional<Color> color = {}, LineBox box = LineBox::None);
    // Circle (x, y), radius: filled with FillColor when FillStyle is solid. The position moves to the centre.
    void Circle(double x, double y, double radius, std::optional<Color> color = {});
    // PSet (x, y): a dot of DrawWidth. The position moves to (x, y).
    void PSet(double x, double y, std::optional<Color> color = {});
    // The picture with its upper-left corner at (x, y); a width or height of 0 or less
    // takes the picture's own (15 twips a pixel).
    void PaintPicture(std::shared_ptr<const Picture> picture, double x, double y, double width = 0,
                      double height = 0);

    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;
    double ScaleWidth() const { return FromTwipsX(SurfaceWidth()); }
    double ScaleHeight() const { return FromTwipsY(SurfaceHeight()); }

protected:
    virtual void Record(const DrawOp& op) = 0;
    // Called before every output, also an empty Print, which draws nothing but still
    // counts as output on the page.
    virtual void BeginOutput() {}
    // Called before a line of text is drawn at the current position, with its height.
    virtual void BeforeTextLine(double /*heightTwips*/) {}
    // Called when the position has moved to the start of the next line.
    virtual void AfterNewLine() {}
    // The width, in twips, that no text may run past: a text that would is moved left to end
    // there when it fits the width (unless it would cover the texts before it on its line),
    // else goes on at its column on the lines below, broken at its blanks where it can. 0 lets
    // texts run as they are.
    virtual double FlowWidth() const { return 0; }
    // The current position is on the line where the last Print moved it, not one the
    // program placed since (by CurrentY, or by a drawing method that moves the position).
    bool OnFlowLine() const { return CurrentY == flowY_; }
    // Makes the current position's line the one the lines flow on.
    void SetFlowLine() { flowY_ = CurrentY; }
    // The texts printed so far are on a sheet of their own: a text on the next sheet's lines
    // covers none of them.
    void ForgetInk() { ink_.reset(); }
    // Size of the surface and of one device pixel, in twips.
    virtual double SurfaceWidth() const = 0;
    virtual double SurfaceHeight() const = 0;
    virtual double PixelTwips() const { return TwipsPerPixel; }
    virtual const TextMeasurer& Measurer() const { return CurrentTextMeasurer(); }

    double ToTwipsX(double v) const { return v * UnitTwips(true); }
    double ToTwipsY(double v) const { return v * UnitTwips(false); }
    double FromTwipsX(double twips) const { return twips / UnitTwips(true); }
    double FromTwipsY(double twips) const { return twips / UnitTwips(false); }

private:
    double UnitTwips(bool horizontal) const;
    int PenWidth() const { return DrawWidth < 1 ? 1 : DrawWidth; }
    std::optional<Color> SolidFill() const;
    void Output(std::string_view text, bool newLine);
    // One line of text at the current position, held within FlowWidth.
    void OutputLine(std::string_view line);
    void RecordLine(double xTwips, std::string_view line);
    void NextLine();
    // Where the texts printed on the current position's line end, in twips; 0 when none.
    double InkEnd() const;

    double flowY_ = 0;
    // The last line a text was printed on, and where its texts end (blanks at their end aside).
    struct Ink {
        double Y;
        double End;
    };
    std::optional<Ink> ink_;
};

// A surface that keeps its operations in a list, as a picture box does.
class RecordingSurface : public DrawingSurface {
public:
    RecordingSurface(double widthTwips, double heightTwips) : width_(widthTwips), height_(heightTwips) {}

    const std::vector<DrawOp>& Ops() const { return ops_; }
    // Clears the drawing and puts the position back in the upper-left corner.
    void Cls();
    void Resize(double widthTwips, double heightTwips);

protected:
    void Record(const DrawOp& op) override { ops_.push_back(op); }
    double SurfaceWidth() const override { return width_; }
    double SurfaceHeight() const override { return height_; }

private:
    double width_;
    double height_;
    std::vector<DrawOp> ops_;
};

} // namespace ui
