/*
 * Prints text, frames and pictures at millimetre positions measured from the corner of the sheet,
 * while the printer counts from the corner of its printable area. The constructor sets the unit
 * and works out the offsets between the two origins; positions add them on the way in and subtract
 * them on the way out. The three aligned text calls share Stampa, which splits, trims and places
 * each line. Font, colour and cursor live in the shared printer, so they must be set before the
 * text that uses them. Failures while printing text, shapes or pictures end in a message box
 * instead of reaching the caller.
 */
#include "bets/slips/EasyPrint.h"

#include "bets/slips/modStampaSchedina.h"
#include "common/Errore.h"
#include "ui/Constants.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

#include <algorithm>
#include <cmath>

namespace bets {

namespace {

// Fetched at each use instead of being kept, so this class holds no printer state beyond the
// offsets and the line spacing.
ui::Printer& P() { return ui::ThePrinter(); }

// Strips spaces only, not tabs or line breaks. The result is a view into the caller's text and
// must not outlive it.
std::string_view TrimSpazi(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Length in bytes of the UTF-8 character that ends the text.
std::size_t UltimoCarattere(std::string_view s) {
    // Steps back over continuation bytes (10xxxxxx): for a final "è", bytes C3 A8, it returns 2.
    // It returns 1 even for empty text, so callers must rule that out before erasing.
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

// The same count from the front, for text that is shortened at its start.
std::size_t PrimoCarattere(std::string_view s) {
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return n;
}

constexpr float MezzoPi = 1.5707964f;
constexpr float Pi = 3.1415927f;
constexpr float TrePiMezzi = 4.712389f;

} // namespace

EasyPrint::EasyPrint() {
    // The unit comes first: the offsets are in millimetres and the cursor set below is read in the
    // current scale. The cursor then stands at the sheet's corner, which callers see as 0, 0.
    P().ScaleMode = ui::vbMillimeters;
    CalcolaOffsetFisici();
    P().CurrentX = offsetX_;
    P().CurrentY = offsetY_;
}

void EasyPrint::CalcolaOffsetFisici() {
    const auto& device = P().Device();
    // Falls back to 600 dots per inch when the device reports none, which also avoids a division
    // by zero.
    const float dpi = static_cast<float>(device.Dpi > 0 ? device.Dpi : 600);
    // Dots become millimetres with the sign turned: 100 dots at 600 dpi give about -4.23, so a
    // caller's 10 mm becomes 5.77 mm from the printable edge.
    offsetX_ = static_cast<float>(device.PhysicalOffsetX) * -25.4f / dpi;
    offsetY_ = static_cast<float>(device.PhysicalOffsetY) * -25.4f / dpi;
}

// A negative spacing becomes 1 mm; 0 is kept and sets lines at the bare text height.
void EasyPrint::SpaziaturaLinea(float Spaziatura) { spaziaturaLinea_ = Spaziatura < 0 ? 1 : Spaziatura; }

int EasyPrint::FontSize() const { return static_cast<int>(std::lround(P().Font.Size)); }
void EasyPrint::FontSize(int lFontSize) { P().Font.Size = lFontSize; }
std::string EasyPrint::FontName() const { return P().Font.Name; }
void EasyPrint::FontName(const std::string& sFontName) {
    const auto& fonts = P().Device().Fonts;
    if (sFontName.empty()) return;
    // A name the device does not list leaves the font unchanged. The comparison is exact, and with
    // an empty font list any name is accepted.
    if (!fonts.empty() && std::find(fonts.begin(), fonts.end(), sFontName) == fonts.end()) return;
    P().Font.Name = sFontName;
}
bool EasyPrint::FontBold() const { return P().Font.Bold; }
void EasyPrint::FontBold(bool bFontBold) { P().Font.Bold = bFontBold; }
bool EasyPrint::FontItalic() const { return P().Font.Italic; }
void EasyPrint::FontItalic(bool bFontItalic) { P().Font.Italic = bFontItalic; }
bool EasyPrint::FontUnderline() const { return P().Font.Underline; }
void EasyPrint::FontUnderline(bool bFontUnderline) { P().Font.Underline = bFontUnderline; }
ui::Color EasyPrint::ForeColor() const { return P().ForeColor; }
void EasyPrint::ForeColor(long Color) {
    // Values outside the 24-bit colour range print black.
    P().ForeColor = (Color < 0 || Color > 0xFFFFFF) ? ui::vbBlack : static_cast<ui::Color>(Color);
}
int EasyPrint::PaperSize() const { return P().PaperSize(); }
void EasyPrint::PaperSize(int lPapersize) { P().SetPaperSize(lPapersize); }
int EasyPrint::Copies() const { return P().Copies(); }
void EasyPrint::Copies(int lCopies) { P().SetCopies(lCopies); }
void EasyPrint::PrintQuality(int Quality) { P().PrintQuality = Quality; }
void EasyPrint::ColorMode(int Output) { P().ColorMode = Output; }
void EasyPrint::Orientation(int orientation) { P().SetOrientation(orientation); }
void EasyPrint::DrawStyle(int Style) { P().DrawStyle = Style; }
void EasyPrint::DrawWidth(int Width) { P().DrawWidth = Width; }

float EasyPrint::CurrentX() const { return static_cast<float>(P().CurrentX) - offsetX_; }
void EasyPrint::CurrentX(float sCurrentX) { P().CurrentX = sCurrentX + offsetX_; }
float EasyPrint::CurrentY() const { return static_cast<float>(P().CurrentY) - offsetY_; }
void EasyPrint::CurrentY(float sCurrentY) { P().CurrentY = sCurrentY + offsetY_; }

int EasyPrint::FontCount() const { return static_cast<int>(P().Device().Fonts.size()); }
// Counts from 0. A bad index throws out_of_range, and so does a negative one, which becomes a huge
// unsigned number.
std::string EasyPrint::Fonts(int iFont) const { return P().Device().Fonts.at(static_cast<std::size_t>(iFont)); }
// The offsets are zero or negative for a normal device, so subtracting them twice adds the
// unprintable strip on both sides, taken as equal. A printable width of 201.54 with an offset of
// -4.23 gives 210.
float EasyPrint::PageHeight() const { return static_cast<float>(P().ScaleHeight()) - 2 * offsetY_; }
float EasyPrint::PageWidth() const { return static_cast<float>(P().ScaleWidth()) - 2 * offsetX_; }
int EasyPrint::Page() const { return P().Page(); }

float EasyPrint::TextWidth(std::string_view sText) const { return static_cast<float>(P().TextWidth(sText)); }
float EasyPrint::TextHeight(std::string_view sText) const { return static_cast<float>(P().TextHeight(sText)); }
void EasyPrint::EndDoc() { P().EndDoc(); }
void EasyPrint::NewPage() { P().NewPage(); }
void EasyPrint::KillDoc() { P().KillDoc(); }

void EasyPrint::PrintLeft(float XPos, float YPos, std::string_view Testo, float Rientro, int WidthMax) {
    Stampa(Allineamento::Sinistra, XPos, YPos, Testo, Rientro, WidthMax);
}
void EasyPrint::PrintRight(float XPos, float YPos, std::string_view Testo, float Rientro, int WidthMax) {
    Stampa(Allineamento::Destra, XPos, YPos, Testo, Rientro, WidthMax);
}
void EasyPrint::PrintCentre(float XPos, float YPos, std::string_view Testo, int WidthMax) {
    Stampa(Allineamento::Centro, XPos, YPos, Testo, 0, WidthMax);
}

void EasyPrint::Stampa(Allineamento allineamento, float XPos, float YPos, std::string_view Testo, float Rientro,
                       int WidthMax) {
    try {
        auto& p = P();
        const int n = ContaRighe(Testo);
        // Text that is too wide loses characters at its end, except when right-aligned, where the
        // start is cut and the end stays against the margin.
        const bool dallaFine = allineamento != Allineamento::Destra;
        for (int i = 0; i <= n; ++i) {
            // Text without a carriage return is used as it stands, outer spaces included, whereas
            // the lines taken by EstraiRiga are trimmed.
            std::string riga = TagliaTesto(n == 0 ? std::string(Testo) : EstraiRiga(Testo, i), WidthMax, dallaFine);
            float base = XPos;
            // The indent affects the first line only: it moves a left-aligned line to the right
            // and a right-aligned one to the left.
            if (i == 0 && allineamento == Allineamento::Sinistra) base = XPos + Rientro;
            if (i == 0 && allineamento == Allineamento::Destra) base = XPos - Rientro;
            // A negative XPos leaves the cursor's column alone, and the indent then has no effect.
            if (XPos >= 0) {
                float x = base + offsetX_;
                if (allineamento == Allineamento::Destra) x -= TextWidth(riga);
                if (allineamento == Allineamento::Centro) x -= TextWidth(riga) / 2;
                p.CurrentX = x;
            }
            // Each line is placed from YPos, not from the line before: with YPos 20, text 4 mm
            // high and spacing 1, the third line goes to 30 before the offset. With a negative
            // YPos the lines follow the printer's own advance.
            if (YPos >= 0) p.CurrentY = YPos + offsetY_ + static_cast<float>(i) * (TextHeight(riga) + spaziaturaLinea_);
            p.Print(riga);
        }
    } catch (...) {
        auto err = ErroreStampa();
        MostraErroreStampa(err.Numero, err.Descrizione);
    }
}

void EasyPrint::PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, float Rounded) {
    try {
        auto& p = P();
        const float X = StartX + offsetX_, Y = StartY + offsetY_, w = ObjWidth, h = ObjHeight;
        if (Rounded <= 0) {
            p.Line(X, Y, X + w, Y + h, std::nullopt, ui::LineBox::B);
        } else {
            // The radius cannot exceed half the shorter side, or the straight edges would turn
            // negative: a 40 by 10 frame asked for 8 gets 5.
            const float r = std::min(Rounded, std::min(w, h) / 2);
            // An arc counter-clockwise as seen on the page (y grows downwards), in short chords.
            auto arco = [&](float cx, float cy, float da, float a) {
                // An end angle below the start means the arc crosses 0, so a full turn is added.
                // The lower right corner, from 3/2 pi to 0, thus sweeps a quarter turn instead of
                // running backwards.
                if (a < da) a += 2 * Pi;
                constexpr int corde = 12;
                for (int k = 0; k < corde; ++k) {
                    float a1 = da + (a - da) * static_cast<float>(k) / corde;
                    float a2 = da + (a - da) * static_cast<float>(k + 1) / corde;
                    p.Line(cx + r * std::cos(a1), cy - r * std::sin(a1), cx + r * std::cos(a2), cy - r * std::sin(a2));
                }
            };
            // The edges and corners go clockwise from the top left, each edge shortened by the
            // radius at both ends so that it meets its arcs.
            p.Line(X + r, Y, X + r + (w - 2 * r), Y);
            arco(X + w - r, Y + r, 0, MezzoPi);
            p.Line(X + w, Y + r, X + w, Y + r + (h - 2 * r));
            arco(X + w - r, Y + h - r, TrePiMezzi, 0);
            p.Line(X + w - r, Y + h, X + w - r - (w - 2 * r), Y + h);
            arco(X + r, Y + h - r, Pi, TrePiMezzi);
            p.Line(X, Y + h - r, X, Y + h - r - (h - 2 * r));
            arco(X + r, Y + r, MezzoPi, Pi);
        }
        // Both kinds of frame leave the cursor at the lower right corner, where a following text
        // call with negative positions will start.
        p.CurrentX = X + w;
        p.CurrentY = Y + h;
    } catch (...) {
        auto err = ErroreStampa();
        MostraErroreStampa(err.Numero, err.Descrizione);
    }
}

void EasyPrint::PrintPicture(float StartX, float StartY, std::shared_ptr<const ui::Picture> objPicture, float Height,
                             float Width) {
    try {
        // A null picture is raised as an error inside the try, so the user sees it in the same
        // message box as a printer failure.
        if (!objPicture) throw common::ErroreRuntime(438, "Proprietà o metodo non supportati dall'oggetto");
        // The width is passed before the height, the reverse of this method's own parameters;
        // negative sizes are passed as 0.
        P().PaintPicture(std::move(objPicture), StartX + offsetX_, StartY + offsetY_, Width > 0 ? Width : 0,
                         Height > 0 ? Height : 0);
    } catch (...) {
        auto err = ErroreStampa();
        MostraErroreStampa(err.Numero, err.Descrizione);
    }
}

std::string EasyPrint::TagliaTesto(std::string testo, int WidthMax, bool fromEnd) const {
    if (WidthMax <= 0) return testo;
    // Measured in the current font, one whole UTF-8 character dropped at a time. The result can be
    // empty if even one character exceeds the limit; a limit of 0 or less means none.
    while (!testo.empty() && TextWidth(testo) > static_cast<float>(WidthMax)) {
        if (fromEnd)
            testo.erase(testo.size() - UltimoCarattere(testo));
        else
            testo.erase(0, PrimoCarattere(testo));
    }
    return testo;
}

// Gives the index of the last line, not the number of lines: "a\r\nb" gives 1. A line feed alone
// does not split the text.
int EasyPrint::ContaRighe(std::string_view testo) { return static_cast<int>(std::count(testo.begin(), testo.end(), '\r')); }

std::string EasyPrint::EstraiRiga(std::string_view testo, int i) {
    std::string_view resto = testo;
    // Drops one line per turn, with "\r" or "\r\n" as the break. For "uno\r\n due\rtre" and i = 1,
    // the rest becomes "due\rtre" and the result is "due". Two breaks in a row keep an empty line
    // between them, and an index past the end gives empty text.
    for (int k = 0; k < i; ++k) {
        auto fine = resto.find('\r');
        resto = fine == std::string_view::npos ? std::string_view{} : resto.substr(fine);
        if (!resto.empty() && resto.front() == '\r') resto.remove_prefix(1);
        if (!resto.empty() && resto.front() == '\n') resto.remove_prefix(1);
        resto = TrimSpazi(resto);
    }
    return std::string(TrimSpazi(resto.substr(0, resto.find('\r'))));
}

void EasyPrint::MostraErroreStampa(int n, const std::string& descrizione) {
    ui::MsgBox("Errore nella routine di stampa\r\nErrore numero: " + std::to_string(n) + "\r\n" + descrizione,
               ui::vbCritical + ui::vbOKOnly, "EasyPrint");
}

} // namespace bets
