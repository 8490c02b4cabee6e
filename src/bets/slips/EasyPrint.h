#pragma once
// A helper over the system printer that places text, rectangles and pictures in
// millimetres measured from the edge of the sheet rather than from the corner of the
// printable area: left, right and centred text of one or more lines, cut to a maximum
// width, with extra line spacing, and rectangles with rounded corners. Every other
// property forwards to the printer.
#include "ui/Canvas.h"
#include "ui/Color.h"

#include <memory>
#include <string>
#include <string_view>

namespace bets {

class EasyPrint {
public:
    // Sets the printer to millimetres and its position to the corner of the sheet.
    EasyPrint();

    // Extra space between the lines of a text of several lines; a negative value is taken as 1.
    float SpaziaturaLinea() const { return spaziaturaLinea_; }
    void SpaziaturaLinea(float Spaziatura);

    int FontSize() const;
    void FontSize(int lFontSize);
    std::string FontName() const;
    // A name the printer does not have is ignored.
    void FontName(const std::string& sFontName);
    bool FontBold() const;
    void FontBold(bool bFontBold);
    bool FontItalic() const;
    void FontItalic(bool bFontItalic);
    bool FontUnderline() const;
    void FontUnderline(bool bFontUnderline);
    ui::Color ForeColor() const;
    // A colour the printer refuses gives black.
    void ForeColor(long Color);
    int PaperSize() const;
    void PaperSize(int lPapersize);
    int Copies() const;
    void Copies(int lCopies);
    void PrintQuality(int Quality);
    void ColorMode(int Output);
    void Orientation(int orientation);
    void DrawStyle(int Style);
    void DrawWidth(int Width);

    // The printer's position as a place on the sheet.
    float CurrentX() const;
    void CurrentX(float sCurrentX);
    float CurrentY() const;
    void CurrentY(float sCurrentY);

    int FontCount() const;
    std::string Fonts(int iFont) const;
    // The printable size less the unprintable strip twice: the sheet, when the strips at
    // opposite edges are equal.
    float PageHeight() const;
    float PageWidth() const;
    int Page() const;

    // Text aligned left at XPos (the first line indented by Rientro), cut from its end to
    // WidthMax millimetres (0 or less: no cut). A negative XPos or YPos keeps the
    // printer's current x or y. Lines are separated by carriage returns.
    void PrintLeft(float XPos, float YPos, std::string_view Testo, float Rientro = 0, int WidthMax = 0);
    // Text ending at XPos (the first line Rientro to the left of it), cut from its start.
    void PrintRight(float XPos, float YPos, std::string_view Testo, float Rientro = 0, int WidthMax = 0);
    // Text centred on XPos, cut from its end.
    void PrintCentre(float XPos, float YPos, std::string_view Testo, int WidthMax = 0);
    // A rectangle, with corners rounded to the radius Rounded (at most half its smaller side) when above 0.
    void PrintShape(float StartX, float StartY, float ObjWidth, float ObjHeight, float Rounded = 0);
    // The picture with its upper-left corner at the place; a Width or Height of 0 takes the
    // picture's own. No picture shows the print error.
    void PrintPicture(float StartX, float StartY, std::shared_ptr<const ui::Picture> objPicture, float Height = 0,
                      float Width = 0);

    float TextWidth(std::string_view sText) const;
    float TextHeight(std::string_view sText) const;
    void EndDoc();
    void NewPage();
    void KillDoc();

    float OffsetX() const { return offsetX_; }
    float OffsetY() const { return offsetY_; }

private:
    enum class Allineamento { Sinistra, Destra, Centro };
    void Stampa(Allineamento allineamento, float XPos, float YPos, std::string_view Testo, float Rientro,
                int WidthMax);
    std::string TagliaTesto(std::string testo, int WidthMax, bool fromEnd) const;
    static std::string EstraiRiga(std::string_view testo, int i);
    static int ContaRighe(std::string_view testo);
    static void MostraErroreStampa(int n, const std::string& descrizione);
    void CalcolaOffsetFisici();

    float offsetX_ = 0;
    float offsetY_ = 0;
    float spaziaturaLinea_ = 0;
};

} // namespace bets
