#include "tidebar/cBarra.h"

#include "vb/vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tidebar {

namespace {

// To the nearest whole number, a half to the even neighbour, as the runtime assigns a
// float to an integer; held to the 32-bit range instead of failing.
std::int32_t Whole(double value) {
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);
    r = std::clamp(r, double(std::numeric_limits<std::int32_t>::min()), double(std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::int32_t>(r);
}

bool IsZeroOrOne(std::int32_t v) { return v == 0 || v == 1; }

// The text-drawing flags the alignments carry.
constexpr int DT_CENTER = 1;
constexpr int DT_RIGHT = 2;
constexpr int DT_VCENTER = 4;
constexpr int DT_BOTTOM = 8;
constexpr int DT_SINGLELINE = 32;

} // namespace

void cBarra::SetSize(std::int32_t lWidth, std::int32_t lHeight) {
    width_ = lWidth;
    height_ = lHeight;
    CreaGradiente();
}

void cBarra::SetStartColor(ui::Color oNewStartColor) {
    startColor_ = oNewStartColor;
    startRgb_ = ui::TranslateColor(oNewStartColor);
    CreaGradiente();
}

void cBarra::SetBackcolor(ui::Color oNewBackColor) {
    backColor_ = oNewBackColor;
    backRgb_ = ui::TranslateColor(oNewBackColor);
}

void cBarra::SetEndColor(ui::Color oNewEndColor) {
    endColor_ = oNewEndColor;
    endRgb_ = ui::TranslateColor(oNewEndColor);
    CreaGradiente();
}

void cBarra::SetSolidColor(ui::Color oNewSolidColor) {
    solidColor_ = oNewSolidColor;
    solidRgb_ = ui::TranslateColor(oNewSolidColor);
}

std::int16_t cBarra::Precision() const { return vb::CInt(precision_); }

void cBarra::SetStyle(std::int16_t value) {
    style_ = value;
    AggiornaTipo();
}

void cBarra::SetOrientamento(std::int16_t value) {
    orientamento_ = value;
    AggiornaTipo();
    CreaGradiente();
}

void cBarra::SetInizio(std::int32_t value) {
    inizio_ = value;
    AggiornaTipo();
}

void cBarra::SetCaption(const std::string& value) {
    caption_ = value;
    ComponiTesto();
}

void cBarra::SetShowCaption(bool value) {
    showCaption_ = value;
    ComponiTesto();
}

void cBarra::SetShowPercentuale(bool value) {
    showPercentuale_ = value;
    ComponiTesto();
}

void cBarra::Percentuale(std::int32_t iPerc) {
    filledWidth_ = Whole(double(width_) * iPerc / 100);
    filledHeight_ = Whole(double(height_) * iPerc / 100);
    percent_ = iPerc;
    ComponiTesto();
}

// The drawing routine follows the four modes only while each of them is 0 or 1.
void cBarra::AggiornaTipo() {
    if (IsZeroOrOne(style_) && IsZeroOrOne(effetto_) && IsZeroOrOne(inizio_) && IsZeroOrOne(orientamento_))
        typeCode_ = 8 * style_ + 4 * effetto_ + 2 * inizio_ + orientamento_;
}

void cBarra::ComponiTesto() {
    std::string p = std::to_string(percent_);
    if (showCaption_ && showPercentuale_)
        text_ = caption_ + " " + p + "%";
    else if (showCaption_)
        text_ = caption_;
    else if (showPercentuale_)
        text_ = p + "%";
    else
        text_.clear();
}

// One band per pixel of the bar's length (per Precision pixels), the first in the start
// colour and band n - 1 in the end colour, each component growing by an equal step.
void cBarra::CreaGradiente() {
    if (width_ == 0 || height_ == 0) return;
    if (!(precision_ > 0)) return; // no band width, no bands: the old ones remain
    if (orientamento_ == 0)
        bandCount_ = Whole(width_ / precision_ + 0.5);
    else if (orientamento_ == 1)
        bandCount_ = Whole(height_ / precision_ + 0.5);
    bandCount_ = std::max(bandCount_, 0);
    bands_.assign(static_cast<std::size_t>(bandCount_) + 1, Band{});

    double r = ui::Red(startRgb_), g = ui::Green(startRgb_), b = ui::Blue(startRgb_);
    // A single band has no step to take; it keeps the start colour.
    double steps = bandCount_ > 1 ? bandCount_ - 1 : 1;
    double stepR = (ui::Red(endRgb_) - ui::Red(startRgb_)) / steps;
    double stepG = (ui::Green(endRgb_) - ui::Green(startRgb_)) / steps;
    double stepB = (ui::Blue(endRgb_) - ui::Blue(startRgb_)) / steps;
    for (std::int32_t i = 0; i < bandCount_; ++i) {
        Band& band = bands_[static_cast<std::size_t>(i)];
        band.Red = vb::CInt(r);
        band.Green = vb::CInt(g);
        band.Blue = vb::CInt(b);
        band.Rgb = ui::RGB(band.Red, band.Green, band.Blue);
        r += stepR;
        g += stepG;
        b += stepB;
    }
}

void cBarra::Fill(double left, double top, double right, double bottom, ui::Color color) {
    if (!hdc_ || !hdc_->Canvas) return;
    hdc_->Canvas->FillRect({hdc_->OriginX + Whole(left), hdc_->OriginY + Whole(top), hdc_->OriginX + Whole(right),
                            hdc_->OriginY + Whole(bottom)},
                           color);
}

void cBarra::FillBand(std::int32_t band, double left, double top, double right, double bottom) {
    Fill(left, top, right, bottom, bands_[static_cast<std::size_t>(band)].Rgb);
}

void cBarra::FillBackground(double left, double top, double right, double bottom) {
    if (drawBackground_) Fill(left, top, right, bottom, backRgb_);
}

void cBarra::DrawSolidNormOrzSXDX() {
    Fill(0, 0, filledWidth_, height_, solidRgb_);
    FillBackground(filledWidth_, 0, width_, height_);
}

void cBarra::DrawSolidNormOrzDXSX() {
    Fill(width_ - filledWidth_, 0, width_, height_, solidRgb_);
    FillBackground(0, 0, width_ - filledWidth_, height_);
}

void cBarra::DrawSolidNormVertUPDN() {
    Fill(0, 0, width_, filledHeight_, solidRgb_);
    FillBackground(0, filledHeight_, width_, height_);
}

void cBarra::DrawSolidNormVertDNUP() {
    FillBackground(0, 0, width_, height_ - filledHeight_);
    Fill(0, height_ - filledHeight_, width_, height_, solidRgb_);
}

// The gradient routines paint band i at distance i from the edge where the fill starts
// and stop at the band that reaches the end of the filled part, cut there.
void cBarra::DrawGradNormOrzSXDX() {
    double p = Whole(precision_);
    double left = -p, right = 0;
    for (std::int32_t i = 0; i < bandCount_; ++i) {
        left += p;
        right = std::min(left + p, double(filledWidth_));
        FillBand(i, left, 0, right, height_);
        if (right >= filledWidth_) break;
    }
    FillBackground(right, 0, width_, height_);
}

void cBarra::DrawGradNormOrzDXSX() {
    double p = Whole(precision_);
    double limit = width_ - filledWidth_;
    double left = width_;
    for (std::int32_t i = 0; i < bandCount_; ++i) {
        double right = left;
        left = std::max(left - p, limit);
        FillBand(i, left, 0, right, height_);
        if (left <= limit) break;
    }
    FillBackground(0, 0, left, height_);
}

void cBarra::DrawGradNormVertDNUP() {
    double p = Whole(precision_);
    double limit = height_ - filledHeight_;
    double top = height_;
    for (std::int32_t i = 0; i < bandCount_; ++i) {
        double bottom = top;
        top = std::max(top - p, limit);
        FillBand(i, 0, top, width_, bottom);
        if (top <= limit) break;
    }
    FillBackground(0, 0, width_, height_ - filledHeight_);
}

void cBarra::DrawGradNormVertUPDN() {
    double p = Whole(precision_);
    double bottom = 0;
    for (std::int32_t i = 0; i < bandCount_; ++i) {
        double top = bottom;
        bottom = std::min(bottom + p, double(filledHeight_));
        FillBand(i, 0, top, width_, bottom);
        if (bottom >= filledHeight_) break;
    }
    FillBackground(0, filledHeight_, width_, height_);
}

void cBarra::DrawBar() {
    switch (typeCode_) {
    case 0: DrawSolidNormOrzSXDX(); break;
    case 1: DrawSolidNormVertDNUP(); break;
    case 2: DrawSolidNormOrzDXSX(); break;
    case 3: DrawSolidNormVertUPDN(); break;
    case 8: DrawGradNormOrzSXDX(); break;
    case 9: DrawGradNormVertDNUP(); break;
    case 10: DrawGradNormOrzDXSX(); break;
    case 11: DrawGradNormVertUPDN(); break;
    default: break; // the stepped effect has no bar of its own: only the text is drawn
    }
    if (!text_.empty()) DrawCaption(text_);
}

void cBarra::DrawCaption(const std::string& szCaption) {
    if (!hdc_ || !hdc_->Canvas) return;
    // One line in the system's single-byte code page, as the text call takes it.
    std::string text = vb::Cp1252ToUtf8(vb::Utf8ToCp1252(szCaption));
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    int flags = verticalAlign_ | horizontalAlign_ | DT_SINGLELINE;
    ui::HAlign h = flags & DT_CENTER ? ui::HAlign::Center : flags & DT_RIGHT ? ui::HAlign::Right : ui::HAlign::Left;
    ui::VAlign v = flags & DT_VCENTER ? ui::VAlign::Center : flags & DT_BOTTOM ? ui::VAlign::Bottom : ui::VAlign::Top;
    ui::PixelRect box{hdc_->OriginX, hdc_->OriginY, hdc_->OriginX + width_, hdc_->OriginY + height_};
    ui::Canvas& canvas = *hdc_->Canvas;
    const std::optional<Parti> parti = PartiBarra();
    if (!parti || parti->Pieno.Empty()) {
        canvas.DrawTextAligned(box, text, hdc_->Font, hdc_->TextColor, h, v);
        return;
    }
    // The text keeps its colour over the ground and turns white or black over the fill,
    // whichever stands out from the fill's colours: it reads at every percentage, also
    // where it crosses the fill's edge.
    const std::optional<ui::PixelRect> prima = canvas.Clip();
    auto ritaglio = [&](ui::PixelRect r) {
        r = {r.Left + hdc_->OriginX, r.Top + hdc_->OriginY, r.Right + hdc_->OriginX, r.Bottom + hdc_->OriginY};
        canvas.SetClip(prima ? prima->Intersect(r) : r);
    };
    if (!parti->Vuoto.Empty()) {
        ritaglio(parti->Vuoto);
        canvas.DrawTextAligned(box, text, hdc_->Font, hdc_->TextColor, h, v);
    }
    ritaglio(parti->Pieno);
    canvas.DrawTextAligned(box, text, hdc_->Font, ColoreSulPieno(), h, v);
    canvas.SetClip(prima);
}

std::optional<cBarra::Parti> cBarra::PartiBarra() const {
    const std::int32_t w = width_, h = height_, fw = filledWidth_, fh = filledHeight_;
    switch (typeCode_) {
    case 0:
    case 8: return Parti{{0, 0, fw, h}, {fw, 0, w, h}};
    case 2:
    case 10: return Parti{{w - fw, 0, w, h}, {0, 0, w - fw, h}};
    case 1:
    case 9: return Parti{{0, h - fh, w, h}, {0, 0, w, h - fh}};
    case 3:
    case 11: return Parti{{0, 0, w, fh}, {0, fh, w, h}};
    default: return std::nullopt; // the stepped effect paints no bar
    }
}

namespace {
// The relative luminance of a colour and the contrast ratio of two, as legibility
// guidelines measure them (1 for equal colours, 21 for black on white).
double Luminanza(ui::Color c) {
    auto lineare = [](int componente) {
        const double v = componente / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(ui::Red(c)) + 0.7152 * lineare(ui::Green(c)) + 0.0722 * lineare(ui::Blue(c));
}
double Contrasto(ui::Color a, ui::Color b) {
    const double la = Luminanza(a), lb = Luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

ui::Color cBarra::ColoreSulPieno() const {
    const bool sfumato = style_ != 0;
    auto peggiore = [&](ui::Color testo) {
        return sfumato ? std::min(Contrasto(testo, startRgb_), Contrasto(testo, endRgb_)) : Contrasto(testo, solidRgb_);
    };
    return peggiore(ui::vbWhite) >= peggiore(ui::vbBlack) ? ui::vbWhite : ui::vbBlack;
}

} // namespace tidebar
