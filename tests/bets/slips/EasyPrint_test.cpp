// The print helper: places on the sheet in millimetres, text alignment, cutting, line
// spacing, rounded rectangles and its error box.
#include "SchedinaProva.h"

#include "bets/slips/EasyPrint.h"
#include "ui/Platform.h"

#include <variant>

using namespace bets;

namespace {

// 1440 twips make an inch and 25.4 mm do too, so a millimetre is about 56.69 twips.
constexpr double TwipsPerMm = 1440 / 25.4;

// Works on a printer whose printable area starts 100 pixels in from both edges at 600 dpi: a sixth
// of an inch, 240 twips or 4.2333 mm. Places given to EasyPrint count from the sheet's corner,
// recorded operations from the printable area's, so the expected values differ by that strip.
class EasyPrintTest : public prova::Stampa {
protected:
    void SetUp() override {
        // The base set-up comes first: it puts the default device back and would undo the one
        // chosen here.
        Stampa::SetUp();
        ui::PrinterDevice device;
        device.PhysicalOffsetX = device.PhysicalOffsetY = 100;
        device.Dpi = 600;
        ui::ThePrinter().SetDevice(device);
        ui::ThePrinter().Font = ui::Font{"Courier New", 10}; // 120 twips a character, 240 a line
    }
    // Ends the document itself, so a test calls it once with all its printing inside stampa, and
    // gets the operations of the first page only.
    std::vector<ui::DrawOp> Stampato(const std::function<void()>& stampa) {
        stampa();
        ui::ThePrinter().EndDoc();
        if (platform.Documents().empty()) return {};
        return platform.Documents().back().Pages.at(0).Ops;
    }
    // Keeps the operations of one kind, in the order drawn, so a test can index them without
    // minding what else was printed.
    template <class T>
    static std::vector<T> Di(const std::vector<ui::DrawOp>& ops) {
        std::vector<T> out;
        for (const auto& op : ops)
            if (auto* t = std::get_if<T>(&op)) out.push_back(*t);
        return out;
    }
};

TEST_F(EasyPrintTest, PlacesAreMeasuredFromTheEdgeOfTheSheet) {
    EasyPrint ep;
    EXPECT_NEAR(ep.OffsetX(), -4.2333, 1e-4);
    EXPECT_NEAR(ep.OffsetY(), -4.2333, 1e-4);
    EXPECT_NEAR(ep.CurrentX(), 0, 1e-4) << "starts at the corner of the sheet";
    auto testi = Di<ui::TextOp>(Stampato([&] {
        ep.PrintLeft(10, 20, "Bari");
        ep.CurrentX(10);
        EXPECT_NEAR(ep.CurrentX(), 10, 1e-4);
    }));
    ASSERT_EQ(testi.size(), 1u);
    // 10 mm from the edge of the sheet less the 4.2333 mm strip leaves 5.7667 mm on the printer.
    EXPECT_NEAR(testi[0].X, 5.7667 * TwipsPerMm, 0.5);
    EXPECT_NEAR(testi[0].Y, 15.7667 * TwipsPerMm, 0.5);
}

TEST_F(EasyPrintTest, LinesAlignmentCuttingAndSpacing) {
    EasyPrint ep;
    // A negative spacing turns into 1 mm, while 0 is accepted as it is; the 2 mm set last is the
    // one the lines below are printed with.
    ep.SpaziaturaLinea(-3);
    EXPECT_EQ(ep.SpaziaturaLinea(), 1);
    ep.SpaziaturaLinea(0);
    EXPECT_EQ(ep.SpaziaturaLinea(), 0);
    ep.SpaziaturaLinea(2);
    const double carattere = 120, riga = 240, ox = ep.OffsetX() * TwipsPerMm, oy = ep.OffsetY() * TwipsPerMm;
    auto testi = Di<ui::TextOp>(Stampato([&] {
        ep.PrintLeft(30, 50, "A\r\n  B  ", 5);                 // the indent is for the first line only
        ep.PrintRight(100, 80, "0123456789ABCDEFGHIJ", 0, 20); // cut from its start to 20 mm
        ep.PrintCentre(50, 90, "Roma");
        ep.PrintLeft(-1, 120, "dopo");                         // the current x: the left edge after a print
    }));
    ASSERT_EQ(testi.size(), 5u);
    EXPECT_EQ(testi[0].Text, "A");
    EXPECT_NEAR(testi[0].X, 35 * TwipsPerMm + ox, 0.5);
    EXPECT_EQ(testi[1].Text, "B");
    EXPECT_NEAR(testi[1].X, 30 * TwipsPerMm + ox, 0.5);
    // One line of 240 twips plus 2 mm of spacing, about 353 twips in all.
    EXPECT_NEAR(testi[1].Y - testi[0].Y, riga + 2 * TwipsPerMm, 0.5);

    // 20 mm are 1133.9 twips, which at 120 a character give 9.45, cut down to 9. The text keeps
    // its last nine characters, "BCDEFGHIJ", and still ends at 100 mm.
    const std::size_t entrano = static_cast<std::size_t>(20 * TwipsPerMm / carattere); // 9 characters in 20 mm
    EXPECT_EQ(testi[2].Text, std::string("0123456789ABCDEFGHIJ").substr(20 - entrano));
    EXPECT_NEAR(testi[2].X + carattere * double(entrano), 100 * TwipsPerMm + ox, 0.5) << "ends at XPos";
    EXPECT_NEAR(testi[2].Y, 80 * TwipsPerMm + oy, 0.5);

    // "Roma" is four characters wide, so its middle lies two characters after its start.
    EXPECT_NEAR(testi[3].X + 2 * carattere, 50 * TwipsPerMm + ox, 0.5) << "centred";
    EXPECT_NEAR(testi[4].X, 0, 0.5);
}

TEST_F(EasyPrintTest, RoundedCornersNeverExceedHalfTheSmallerSide) {
    EasyPrint ep;
    const double ox = ep.OffsetX(), oy = ep.OffsetY();
    auto ops = Stampato([&] {
        // A radius of 10 does not fit a side of 12 and is brought down to 6. Afterwards the
        // current place is the opposite corner: 10 + 12 = 22 and 20 + 30 = 50.
        ep.PrintShape(10, 20, 12, 30, 10);
        EXPECT_NEAR(ep.CurrentX(), 22, 1e-3);
        EXPECT_NEAR(ep.CurrentY(), 50, 1e-3);
        ep.PrintShape(40, 20, 12, 30, 0);
    });
    auto linee = Di<ui::LineOp>(ops);
    ASSERT_FALSE(linee.empty());
    auto mm = [](double twips) { return twips / TwipsPerMm; };
    // The upper-right arc runs from the right edge at y + r to the top, with r = 6.
    const auto& arco = linee.at(1);
    EXPECT_NEAR(mm(arco.X1), 22 + ox, 1e-3);
    EXPECT_NEAR(mm(arco.Y1), 26 + oy, 1e-3);
    // The arcs are drawn as many short lines, so the extremes over all of them tell whether a
    // corner bulges past the top or the right edge.
    double minY = 1e9, maxX = -1e9;
    for (const auto& l : linee) {
        minY = std::min({minY, mm(l.Y1), mm(l.Y2)});
        maxX = std::max({maxX, mm(l.X1), mm(l.X2)});
    }
    EXPECT_NEAR(minY, 20 + oy, 1e-3);
    EXPECT_NEAR(maxX, 22 + ox, 1e-3);
    auto box = Di<ui::BoxOp>(ops);
    ASSERT_EQ(box.size(), 1u) << "no rounding: the printer's box";
    EXPECT_NEAR(mm(box[0].X1), 40 + ox, 1e-3);
    EXPECT_NEAR(mm(box[0].Y2), 50 + oy, 1e-3);
}

TEST_F(EasyPrintTest, APictureThatIsNotThereShowsThePrintError) {
    EasyPrint ep;
    auto picture = std::make_shared<ui::Picture>();
    picture->Width = 10;
    picture->Height = 20;
    picture->Pixels.assign(200, 0xFF000000u);
    auto ops = Stampato([&] {
        // The missing picture gives one message box and no exception, so the second picture is
        // still printed in the same document.
        ep.PrintPicture(10, 10, nullptr);
        ep.PrintPicture(10, 10, picture, 0, 30);
    });
    auto msg = platform.EventsOf("MsgBox");
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].args[2], "EasyPrint");
    // rfind with position 0 matches only at the start, so this tests the beginning of the message
    // and leaves the rest free.
    EXPECT_EQ(msg[0].args[0].rfind("Errore nella routine di stampa\r\nErrore numero: 438\r\n", 0), 0u) << msg[0].args[0];
    auto figure = Di<ui::PictureOp>(ops);
    ASSERT_EQ(figure.size(), 1u);
    EXPECT_NEAR(figure[0].Width, 30 * TwipsPerMm, 0.5);
    // A height of 0 means the picture's own: 20 pixels at 15 twips each, 300 twips.
    EXPECT_NEAR(figure[0].Height, 20 * 15, 0.5) << "its own height";
}

TEST_F(EasyPrintTest, FontsAndColoursTheDeviceRefuses) {
    ui::PrinterDevice device;
    device.Fonts = {"Arial", "Courier New"};
    ui::ThePrinter().SetDevice(device);
    EasyPrint ep;
    ep.FontName("Arial");
    // An unknown font is passed over without an error and the last good one, Arial, stays.
    ep.FontName("Inesistente");
    EXPECT_EQ(ep.FontName(), "Arial");
    EXPECT_EQ(ep.FontCount(), 2);
    EXPECT_EQ(ep.Fonts(1), "Courier New");
    ep.ForeColor(0x00FF00);
    EXPECT_EQ(ep.ForeColor(), 0x00FF00u);
    ep.ForeColor(-5);
    EXPECT_EQ(ep.ForeColor(), ui::vbBlack);
    // The helper gives sizes as whole points, so 8.25 is read as 8.
    ui::ThePrinter().Font.Size = 8.25;
    EXPECT_EQ(ep.FontSize(), 8);
}

} // namespace
