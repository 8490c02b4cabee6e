#pragma once
// The bar drawing engine: paints the filled part (one colour, or a gradient of bands one
// pixel wide), the unfilled part and a one-line text into the device context it is given.
// It knows nothing of ranges: its control hands it a size in pixels, colours, modes and a
// whole percentage. Band colours are worked out whenever the size or the colours change,
// never while painting, so a paint only fills rectangles and draws the text.
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Font.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tidebar {

// Where the engine paints: the control window's client area on a canvas, with the
// window's current font and text colour (the text background is transparent).
struct DeviceContext {
    ui::Canvas* Canvas = nullptr;
    int OriginX = 0; // the client area's top left corner on the canvas
    int OriginY = 0;
    ui::Font Font;
    ui::Color TextColor = ui::vbBlack;
};

class cBarra {
public:
    // One gradient band: its components and their colour.
    struct Band {
        std::int16_t Red = 0, Green = 0, Blue = 0;
        ui::Color Rgb = 0;
        bool operator==(const Band&) const = default;
    };

    // Stores the size and works out the gradient again; the filled length waits for the
    // next Percentuale.
    void SetSize(std::int32_t lWidth, std::int32_t lHeight);
    std::int32_t width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // nullptr: nowhere to paint, and painting does nothing.
    void SetHdc(const DeviceContext* lNewHdc) { hdc_ = lNewHdc; }

    // The colours keep what was handed in (a system colour stays one); painting uses
    // its translation at the time it was handed in.
    ui::Color StartColor() const { return startColor_; }
    void SetStartColor(ui::Color oNewStartColor);
    ui::Color Backcolor() const { return backColor_; }
    void SetBackcolor(ui::Color oNewBackColor);
    ui::Color EndColor() const { return endColor_; }
    void SetEndColor(ui::Color oNewEndColor);
    ui::Color SolidColor() const { return solidColor_; }
    void SetSolidColor(ui::Color oNewSolidColor);

    void DrawGradNormOrzDXSX();
    void DrawSolidNormOrzDXSX();
    void DrawGradNormOrzSXDX();
    void DrawSolidNormOrzSXDX();
    void DrawSolidNormVertDNUP();
    void DrawSolidNormVertUPDN();
    void DrawGradNormVertDNUP();
    void DrawGradNormVertUPDN();

    // Works out the filled length of both orientations and the text again; paints nothing.
    void Percentuale(std::int32_t iPerc);

    bool DrawBackground() const { return drawBackground_; }
    void SetDrawBackground(bool on) { drawBackground_ = on; }
    // Width of one band in pixels; takes effect at the next gradient building.
    std::int16_t Precision() const;
    void SetPrecision(std::int16_t value) { precision_ = value; }

    std::int16_t Style() const { return style_; }
    void SetStyle(std::int16_t value);
    // Paints the bar in the mode of the type code, then the text when there is one.
    void DrawBar();
    std::int16_t Orientamento() const { return orientamento_; }
    void SetOrientamento(std::int16_t value);
    std::int32_t Inizio() const { return inizio_; }
    void SetInizio(std::int32_t value);
    std::int32_t Effetto() const { return effetto_; }
    // Stored only: the type code follows at the next Style, Orientamento or Inizio.
    void SetEffetto(std::int32_t value) { effetto_ = value; }

    void DrawCaption(const std::string& szCaption);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool value);
    bool ShowPercentuale() const { return showPercentuale_; }
    void SetShowPercentuale(bool value);
    std::int16_t VerticalAlign() const { return verticalAlign_; }
    void SetVerticalAlign(std::int16_t value) { verticalAlign_ = value; }
    std::int16_t HorizontalAlign() const { return horizontalAlign_; }
    void SetHorizontalAlign(std::int16_t value) { horizontalAlign_ = value; }

    // What the paint will use, for the control's tests.
    std::int32_t TypeCode() const { return typeCode_; }
    const std::string& Text() const { return text_; }
    // Entries 0..n: bands 0..n-1 are used, entry n stays empty.
    const std::vector<Band>& Bands() const { return bands_; }
    std::int32_t FilledWidth() const { return filledWidth_; }
    std::int32_t FilledHeight() const { return filledHeight_; }

private:
    void AggiornaTipo();
    void ComponiTesto();
    void CreaGradiente();
    void Fill(double left, double top, double right, double bottom, ui::Color color);
    void FillBand(std::int32_t band, double left, double top, double right, double bottom);
    void FillBackground(double left, double top, double right, double bottom);
    // The filled part of the client area and the rest, in pixels, by the type code; nothing
    // when the mode paints no bar.
    struct Parti {
        ui::PixelRect Pieno, Vuoto;
    };
    std::optional<Parti> PartiBarra() const;
    // The text's colour over the fill.
    ui::Color ColoreSulPieno() const;

    const DeviceContext* hdc_ = nullptr;
    std::int32_t width_ = 0, height_ = 0;
    ui::Color solidColor_ = 0, solidRgb_ = 0;
    ui::Color endColor_ = 0, endRgb_ = 0;
    ui::Color startColor_ = 0, startRgb_ = 0;
    ui::Color backColor_ = 0, backRgb_ = 0;
    bool drawBackground_ = true;
    std::vector<Band> bands_ = std::vector<Band>(1);
    double precision_ = 1;
    std::int32_t bandCount_ = 0; // n
    std::int32_t filledWidth_ = 0, filledHeight_ = 0;
    std::int16_t style_ = 0;
    std::int16_t orientamento_ = 0;
    std::int32_t inizio_ = 0;
    std::int32_t typeCode_ = 0;
    std::int32_t effetto_ = 0;
    std::string caption_;
    bool showCaption_ = false, showPercentuale_ = false;
    std::string text_;
    std::int32_t percent_ = 0;
    std::int16_t verticalAlign_ = 4, horizontalAlign_ = 1;
};

} // namespace tidebar
