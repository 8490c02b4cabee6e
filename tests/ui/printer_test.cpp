#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace ui;

struct RecordingSink : PrintSink {
    std::vector<PrintDocument> Documents;
    void Print(const PrintDocument& document) override { Documents.push_back(document); }
};

struct PrinterTest : ::testing::Test {
    RecordingSink sink;
    Printer printer{PrinterDevice{"Stampante di prova", 600, true}};
    void SetUp() override { printer.SetSink(&sink); }
};

TEST_F(PrinterTest, TwoPageDocumentIsRecordedOpByOp) {
    printer.Font = Font{"Arial", 10, true};
    printer.CurrentX = 1440;
    printer.CurrentY = 720;
    printer.Print("Ritardi");
    printer.Font.Bold = false;
    printer.Line(1440, 1200, 10466, 1200);
    printer.DrawWidth = 3;
    printer.Line(1440, 1300, 10466, 1300, vbRed);
    printer.NewPage();

    printer.DrawWidth = 1;
    printer.FillStyle = vbFSSolid;
    printer.FillColor = vbYellow;
    printer.Line(100, 100, 500, 400, std::nullopt, LineBox::B);
    printer.Line(600, 100, 900, 400, vbBlue, LineBox::BF);
    printer.FillColor = vbBlack;
    printer.DrawWidth = 45;
    printer.PSet(281, 1467);
    printer.Circle(2000, 2000, 300);
    printer.EndDoc();

    ASSERT_EQ(sink.Documents.size(), 1u);
    EXPECT_EQ(Dump(sink.Documents[0]),
              "document \"Quintara\" device=\"Stampante di prova\" paper=9 orientation=1 copies=1 dpi=600\n"
              "page 1 11906x16838\n"
              "text 1440 720 \"Ritardi\" font=\"Arial\" 10 bold\n"
              "line 1440 1200 10466 1200\n"
              "line 1440 1300 10466 1300 color=255 width=3\n"
              "page 2 11906x16838\n"
              "box 100 100 500 400 fill=65535\n"
              "box 600 100 900 400 color=16711680 fill=16711680\n"
              "pset 281 1467 width=45\n"
              "circle 2000 2000 300 width=45 fill=0\n");
    // The document is gone from the printer: the next one starts on page 1 at the corner.
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_EQ(printer.CurrentY, 0);
}

TEST_F(PrinterTest, PagesPrintedFollowTheOutput) {
    struct Case {
        const char* name;
        void (*run)(Printer&);
        std::optional<std::size_t> pages; // no document at all when empty
    };
    const Case cases[] = {
        {"nothing drawn", [](Printer&) {}, std::nullopt},
        {"only font and position set", [](Printer& p) { p.Font.Name = "Courier New"; p.CurrentY = 500; }, std::nullopt},
        {"NewPage then EndDoc adds no blank page", [](Printer& p) { p.Print("a"); p.NewPage(); }, 1},
        {"empty lines still make a page", [](Printer& p) { p.Print(); p.Print(); }, 1},
        {"a NewPage between two NewPages leaves a blank page", [](Printer& p) { p.Print("a"); p.NewPage(); p.NewPage(); p.Print("b"); }, 3},
        {"output after the last NewPage is printed", [](Printer& p) { p.Print("a"); p.NewPage(); p.PSet(10, 10); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Documents.clear();
        c.run(printer);
        printer.EndDoc();
        if (!c.pages) {
            EXPECT_TRUE(sink.Documents.empty());
            continue;
        }
        ASSERT_EQ(sink.Documents.size(), 1u);
        EXPECT_EQ(sink.Documents[0].Pages.size(), *c.pages);
    }
}

TEST_F(PrinterTest, KillDocDropsTheDocument) {
    printer.Print("prima pagina");
    printer.NewPage();
    printer.Print("seconda");
    printer.KillDoc();
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_EQ(printer.CurrentY, 0);
    printer.EndDoc();
    EXPECT_TRUE(sink.Documents.empty());

    printer.Print("nuovo");
    printer.EndDoc();
    ASSERT_EQ(sink.Documents.size(), 1u);
    ASSERT_EQ(sink.Documents[0].Pages.size(), 1u);
    EXPECT_EQ(Dump(sink.Documents[0].Pages[0].Ops), "text 0 0 \"nuovo\" font=\"MS Sans Serif\" 8.25\n");
}

TEST_F(PrinterTest, EndDocWithoutSinkReportsAPrinterError) {
    printer.SetSink(nullptr);
    printer.Print("x");
    try {
        printer.EndDoc();
        FAIL() << "EndDoc reported success with nowhere to print";
    } catch (const PrinterError& e) {
        EXPECT_EQ(e.Number, ErrPrinter);
    }
    EXPECT_EQ(printer.Page(), 1);
}

TEST_F(PrinterTest, PrintAdvancesByTheLineHeight) {
    printer.Font = Font{"Courier New", 10}; // 240 twips a line, 120 a character
    printer.CurrentX = 300;
    printer.Print("abc");
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_EQ(printer.CurrentY, 240);

    printer.PrintInline("abc");
    EXPECT_EQ(printer.CurrentX, 360);
    EXPECT_EQ(printer.CurrentY, 240);
    printer.Print("de");
    printer.Print();
    EXPECT_EQ(printer.CurrentY, 720);

    printer.Print("uno\r\ndue");
    EXPECT_EQ(printer.CurrentY, 1200);
    printer.EndDoc();
    EXPECT_EQ(Dump(sink.Documents.at(0).Pages.at(0).Ops),
              "text 300 0 \"abc\" font=\"Courier New\" 10\n"
              "text 0 240 \"abc\" font=\"Courier New\" 10\n"
              "text 360 240 \"de\" font=\"Courier New\" 10\n"
              "text 0 720 \"uno\" font=\"Courier New\" 10\n"
              "text 0 960 \"due\" font=\"Courier New\" 10\n");
}

TEST_F(PrinterTest, PositionsFollowTheScaleMode) {
    printer.ScaleMode = vbMillimeters;
    printer.Font = Font{"Courier New", 10};
    printer.CurrentX = 10;
    printer.CurrentY = 20;
    printer.Print("x");
    EXPECT_NEAR(printer.CurrentY, 20 + 240 / (1440 / 25.4), 1e-9);
    // The printable width: the sheet's 210 mm less the margin at its left edge.
    EXPECT_NEAR(printer.ScaleWidth(), 210 - PrintMargin / (1440 / 25.4), 0.01);
    EXPECT_NEAR(printer.TextWidth("ab"), 240 / (1440 / 25.4), 1e-9);
    printer.ScaleMode = vbPixels; // printer pixels: 600 dpi is 2.4 twips a pixel
    printer.PSet(100, 100);
    printer.EndDoc();
    EXPECT_EQ(Dump(sink.Documents.at(0).Pages.at(0).Ops),
              "text 566.93 1133.86 \"x\" font=\"Courier New\" 10\n"
              "pset 240 240\n");
}

// The text lines of a page, as (y, text), page by page.
std::vector<std::vector<std::pair<double, std::string>>> TextLines(const PrintDocument& d) {
    std::vector<std::vector<std::pair<double, std::string>>> pages;
    for (const PrintPage& page : d.Pages) {
        pages.emplace_back();
        for (const DrawOp& op : page.Ops)
            if (const auto* t = std::get_if<TextOp>(&op)) pages.back().emplace_back(t->Y, t->Text);
    }
    return pages;
}

TEST_F(PrinterTest, APageEndsWhenTheNextLineWouldNotFit) {
    struct Case {
        int orientation;
        double fontSize;
        std::size_t perPage; // lines of the font that the printable height holds
    };
    // A4 less the margin: 16598 twips high in portrait, 11666 in landscape.
    for (const Case c : {Case{vbPRORPortrait, 10, 69}, Case{vbPRORPortrait, 12, 57}, Case{vbPRORLandscape, 10, 48}}) {
        SCOPED_TRACE(c.fontSize);
        printer.SetOrientation(c.orientation);
        printer.Font = Font{"Courier New", c.fontSize};
        const double line = c.fontSize * 24;
        EXPECT_EQ(printer.ScaleHeight(), printer.Height() - PrintMargin);
        const int rows = 150;
        for (int i = 1; i <= rows; ++i) {
            printer.Tab(5);
            printer.PrintInline("riga ");
            printer.Print(std::to_string(i));
        }
        // Blank lines past the bottom are lost with nothing on them: no page of their own.
        for (int i = 0; i < 60; ++i) printer.Print();
        printer.EndDoc();
        const auto pages = TextLines(sink.Documents.back());
        const std::size_t expected = (rows + c.perPage - 1) / c.perPage;
        ASSERT_EQ(pages.size(), expected);
        int next = 1;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            const std::size_t count = n + 1 < pages.size() ? c.perPage : rows - c.perPage * (pages.size() - 1);
            ASSERT_EQ(pages[n].size(), 2 * count) << "page " << n + 1;
            for (std::size_t k = 0; k < pages[n].size(); k += 2) {
                EXPECT_EQ(pages[n][k].first, line * static_cast<double>(k / 2));
                EXPECT_LE(pages[n][k].first + line, printer.ScaleHeight());
                EXPECT_EQ(pages[n][k + 1].second, std::to_string(next++));
            }
        }
        // The row that turned the page keeps its column.
        const auto& first = std::get<TextOp>(sink.Documents.back().Pages.at(1).Ops.at(0));
        EXPECT_EQ(first.X, 4 * c.fontSize * 12);
        printer.SetOrientation(vbPRORPortrait);
    }
}

TEST_F(PrinterTest, EachPageTheNextLineOpensRepeatsTheHeadingOfThePrintout) {
    printer.Font = Font{"Courier New", 10};
    int page = 1;
    auto heading = [&](Printer& p) {
        p.Font.Bold = true;
        p.Font.Size = 14;
        p.ForeColor = vbRed;
        p.Print("Elenco - Pag. " + std::to_string(page));
        p.Font = Font{"Courier New", 10};
        p.ForeColor = vbBlack;
        p.Print();
    };
    {
        PageHeadingScope scope(printer, [&](Printer& p) {
            ++page;
            heading(p);
        });
        heading(printer);
        for (int i = 1; i <= 100; ++i) {
            printer.ForeColor = i % 2 == 1 ? vbBlack : vbBlue;
            printer.Tab(3);
            printer.Print("riga " + std::to_string(i));
        }
    }
    EXPECT_FALSE(printer.PageHeading);
    printer.EndDoc();
    const PrintDocument& d = sink.Documents.at(0);
    ASSERT_EQ(d.Pages.size(), 2u);
    // 336 twips of title and a blank line of 240, then 66 rows of 240 in the 16598 high page.
    for (std::size_t n = 0; n < 2; ++n) {
        const auto& ops = d.Pages[n].Ops;
        const auto& title = std::get<TextOp>(ops.at(0));
        EXPECT_EQ(title.Text, "Elenco - Pag. " + std::to_string(n + 1));
        EXPECT_EQ(title.Y, 0);
        const auto& row = std::get<TextOp>(ops.at(1));
        EXPECT_EQ(row.Text, "riga " + std::to_string(n == 0 ? 1 : 67));
        EXPECT_EQ(row.Y, 336 + 240);
        // The row goes on in its own font, colour and column.
        EXPECT_EQ(row.Font, (Font{"Courier New", 10}));
        EXPECT_EQ(row.Color, vbBlack); // the odd rows
        EXPECT_EQ(row.X, 240);
        for (const DrawOp& op : ops) EXPECT_LE(std::get<TextOp>(op).Y + 240, printer.ScaleHeight());
    }
    EXPECT_EQ(d.Pages[0].Ops.size(), 67u);
    EXPECT_EQ(std::get<TextOp>(d.Pages[1].Ops.at(0)).Color, vbRed);
    EXPECT_EQ(std::get<TextOp>(d.Pages[1].Ops.at(2)).Color, vbBlue); // row 68
}

TEST_F(PrinterTest, TextPlacedBelowThePrintableAreaStaysOnItsPage) {
    printer.Font = Font{"Courier New", 10};
    printer.Print("in alto");
    printer.CurrentY = 16700;
    printer.Print("piè di pagina");
    printer.EndDoc();
    ASSERT_EQ(sink.Documents.at(0).Pages.size(), 1u);
    EXPECT_EQ(std::get<TextOp>(sink.Documents[0].Pages[0].Ops.at(1)).Y, 16700);
}

TEST_F(PrinterTest, TabPlacesTextInCharacterColumns) {
    printer.Font = Font{"Courier New", 12}; // 144 twips a column, column 1 at the left edge
    printer.Tab(1);
    printer.PrintInline("Data");
    printer.Tab(21);
    printer.PrintInline("12");
    printer.Tab(5); // already past column 5: the next line
    printer.Print("x");
    printer.Tab(0); // below column 1 counts as column 1
    printer.Print("y");
    printer.EndDoc();
    EXPECT_EQ(Dump(sink.Documents.at(0).Pages.at(0).Ops),
              "text 0 0 \"Data\" font=\"Courier New\" 12\n"
              "text 2880 0 \"12\" font=\"Courier New\" 12\n"
              "text 576 288 \"x\" font=\"Courier New\" 12\n"
              "text 0 576 \"y\" font=\"Courier New\" 12\n");
}

TEST_F(PrinterTest, PageSetUpForASlipOfTheUsersOwnSize) {
    EXPECT_EQ(printer.Width(), 11906);
    EXPECT_EQ(printer.Height(), 16838);
    printer.SetOrientation(vbPRORLandscape);
    EXPECT_EQ(printer.Width(), 16838);
    EXPECT_EQ(printer.Height(), 11906);

    printer.SetOrientation(vbPRORPortrait);
    printer.SetPaperSize(vbPRPSUser);
    printer.SetWidth(5385);
    printer.SetHeight(11055);
    EXPECT_EQ(printer.PaperSize(), vbPRPSUser);
    printer.DrawWidth = 45;
    printer.PSet(1201, 512);
    printer.EndDoc();
    ASSERT_EQ(sink.Documents.size(), 1u);
    EXPECT_EQ(sink.Documents[0].PaperSize, vbPRPSUser);
    EXPECT_EQ(sink.Documents[0].Pages.at(0).Width, 5385);
    EXPECT_EQ(sink.Documents[0].Pages.at(0).Height, 11055);

    // A standard code puts its own size back; a width alone makes the paper the user's own.
    printer.SetPaperSize(vbPRPSA5);
    EXPECT_EQ(printer.Width(), 8391);
    printer.SetWidth(5670);
    EXPECT_EQ(printer.PaperSize(), vbPRPSUser);
    EXPECT_EQ(printer.Height(), 11906);
}

TEST_F(PrinterTest, RefusedValuesChangeNothing) {
    struct Case {
        const char* name;
        void (*set)(Printer&);
    };
    const Case cases[] = {
        {"unknown paper code", [](Printer& p) { p.SetPaperSize(999); }},
        {"zero width", [](Printer& p) { p.SetWidth(0); }},
        {"negative height", [](Printer& p) { p.SetHeight(-5); }},
        {"orientation 3", [](Printer& p) { p.SetOrientation(3); }},
        {"no copies", [](Printer& p) { p.SetCopies(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterSettings before = printer.SaveSettings();
        try {
            c.set(printer);
            ADD_FAILURE() << "accepted";
        } catch (const PrinterError& e) {
            EXPECT_EQ(e.Number, ErrInvalidPropertyValue);
        }
        EXPECT_EQ(printer.SaveSettings(), before);
        EXPECT_EQ(printer.Copies(), 1);
    }
}

TEST_F(PrinterTest, APrinterWithoutUserPaperStillPrintsOnItsOwn) {
    printer.SetDevice(PrinterDevice{"Vecchia stampante", 300, false});
    EXPECT_THROW(printer.SetPaperSize(vbPRPSUser), PrinterError);
    EXPECT_THROW(printer.SetWidth(5670), PrinterError);
    printer.PSet(100, 100);
    printer.EndDoc();
    ASSERT_EQ(sink.Documents.size(), 1u);
    EXPECT_EQ(sink.Documents[0].PaperSize, vbPRPSA4);
    EXPECT_EQ(sink.Documents[0].Dpi, 300);
    EXPECT_EQ(sink.Documents[0].Pages.at(0).Width, 11906);
}

TEST_F(PrinterTest, SettingsComeBackAfterASlipPrint) {
    struct Case {
        const char* name;
        void (*prepare)(Printer&);
    };
    const Case cases[] = {
        {"A4 portrait", [](Printer&) {}},
        {"A4 landscape", [](Printer& p) { p.SetOrientation(vbPRORLandscape); }},
        {"user paper landscape",
         [](Printer& p) { p.SetOrientation(vbPRORLandscape); p.SetWidth(15000); p.SetHeight(9000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printer p;
        c.prepare(p);
        p.Font = Font{"Arial", 8.25, true};
        p.ForeColor = vbBlue;
        PrinterSettings saved = p.SaveSettings();

        p.ScaleMode = vbTwips;
        p.DrawWidth = 45;
        p.FillStyle = vbFSSolid;
        p.FillColor = vbBlack;
        p.SetOrientation(vbPRORPortrait);
        p.SetPaperSize(vbPRPSUser);
        p.SetWidth(5670);
        p.SetHeight(11622);
        p.Font.Bold = false;
        p.RestoreSettings(saved);

        EXPECT_EQ(p.SaveSettings(), saved);
    }
}

TEST(RecordingSurface, DrawsDotsCirclesAndClears) {
    RecordingSurface picture(1200, 750);
    picture.FillStyle = vbFSSolid;
    picture.Circle(600, 375, 5 * 45); // the calibration preview of a 45-pixel dot
    picture.FillStyle = vbFSTransparent;
    picture.Circle(100, 100, 50, vbRed);
    EXPECT_EQ(Dump(picture.Ops()), "circle 600 375 225 fill=0\ncircle 100 100 50 color=255\n");
    EXPECT_EQ(picture.CurrentX, 100);

    picture.Cls();
    EXPECT_TRUE(picture.Ops().empty());
    EXPECT_EQ(picture.CurrentX, 0);
    EXPECT_EQ(picture.CurrentY, 0);

    picture.ScaleMode = vbPixels; // screen pixels are 15 twips
    picture.LineTo(10, 20);
    EXPECT_EQ(Dump(picture.Ops()), "line 0 0 150 300\n");
    EXPECT_EQ(picture.ScaleWidth(), 80);
}

TEST(DrawOpDump, QuotesTextAndKeepsTwoDecimals) {
    DrawOp text = TextOp{10.126, -0.001, "a \"b\" \\", Font{"Arial", 9, false, true, true, true}, vbGreen};
    EXPECT_EQ(Dump(text), "text 10.13 0 \"a \\\"b\\\" \\\\\" font=\"Arial\" 9 italic underline strikethrough color=65280");
    auto image = std::make_shared<Picture>(Picture{2, 3, std::vector<std::uint32_t>(6)});
    EXPECT_EQ(Dump(DrawOp{PictureOp{0, 0, 30, 45, image}}), "picture 0 0 30 45 image=2x3");
}

} // namespace
