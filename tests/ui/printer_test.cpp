/*
 * Drives a Printer through its public properties and drawing calls and checks what reaches the
 * sink at EndDoc. Most cases go the same way: set font, scale or paper, draw, call EndDoc, then
 * read the recorded PrintDocument either as Dump text or op by op. Positions in the recorded ops
 * are in twips, whatever ScaleMode was in force. The expected numbers rest on Courier New, whose
 * line is 24 twips and whose character is 12 twips per point of size, and on A4 less PrintMargin
 * on each side. The last cases check RecordingSurface and Dump without a printer.
 */
#include "ui/Printer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace ui;

// Keeps a copy of each document, so the pages stay readable after EndDoc has emptied the printer.
struct RecordingSink : PrintSink {
    std::vector<PrintDocument> Documents;
    void Print(const PrintDocument& document) override { Documents.push_back(document); }
};

// The printer is given the address of sink, so sink is declared first: members are destroyed in
// reverse order and the sink outlives the printer. The device prints at 600 dpi and accepts paper
// of the user's own size.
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

    // At width 1 the dump writes no width, which is why the two boxes below show none while the
    // line drawn at width 3 does.
    printer.DrawWidth = 1;
    printer.FillStyle = vbFSSolid;
    printer.FillColor = vbYellow;
    // A B box takes its inside from FillColor, because FillStyle is solid: yellow, 65535. The BF
    // box after it ignores FillColor and fills with its own line colour, blue, 16711680.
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
        {"empty lines alone put nothing on paper", [](Printer& p) { p.Print(); p.Print(); }, std::nullopt},
        {"a NewPage between two NewPages leaves no blank sheet", [](Printer& p) { p.Print("a"); p.NewPage(); p.NewPage(); p.Print("b"); }, 2},
        {"a page of blank lines between two pages is no sheet", [](Printer& p) { p.Print("a"); p.NewPage(); p.Print(); p.Print(); p.NewPage(); p.Print("b"); }, 2},
        {"a page of blank texts between two pages is no sheet", [](Printer& p) { p.Print("a"); p.NewPage(); p.Print("   "); p.Tab(10); p.Print(" "); p.NewPage(); p.Print("b"); }, 2},
        {"a last page of blank texts is no sheet", [](Printer& p) { p.Print("a"); p.NewPage(); p.Tab(3); p.PrintInline(" "); p.Tab(10); p.Print(" "); }, 1},
        {"blank texts alone put nothing on paper", [](Printer& p) { p.Print("  "); }, std::nullopt},
        {"underlined blanks draw their line", [](Printer& p) { p.Print("a"); p.NewPage(); p.Font.Underline = true; p.Print("   "); }, 2},
        {"output after the last NewPage is printed", [](Printer& p) { p.Print("a"); p.NewPage(); p.PSet(10, 10); }, 2},
    };
    // All cases share one printer, and its Font outlives EndDoc. The underline set by the last
    // case but one is therefore still on for the case after it, so a new case that expects blank
    // texts to leave no sheet belongs before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Documents.clear();
        c.run(printer);
        printer.EndDoc();
        if (!c.pages) {
            EXPECT_TRUE(sink.Documents.empty());
            // Without a document there is no Documents[0] to look at, so the page count is
            // skipped.
            continue;
        }
        ASSERT_EQ(sink.Documents.size(), 1u);
        EXPECT_EQ(sink.Documents[0].Pages.size(), *c.pages);
    }
}

// KillDoc drops finished pages as well as the current one, and puts page and position back to the
// start. The EndDoc that follows finds nothing to send. "nuovo" then lands at 0 0 on a single
// page, which shows that nothing of the dropped document leaks into the next.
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
        // FAIL returns from the test, so the Page check at the end is reached after the throw
        // alone.
        FAIL() << "EndDoc reported success with nowhere to print";
    } catch (const PrinterError& e) {
        EXPECT_EQ(e.Number, ErrPrinter);
    }
    EXPECT_EQ(printer.Page(), 1);
}

TEST_F(PrinterTest, PrintAdvancesByTheLineHeight) {
    printer.Font = Font{"Courier New", 10}; // 240 twips a line, 120 a character
    printer.CurrentX = 300;
    // Print ends its line: X goes back to 0, not to the 300 the text started from, and Y moves
    // down by 240.
    printer.Print("abc");
    EXPECT_EQ(printer.CurrentX, 0);
    EXPECT_EQ(printer.CurrentY, 240);

    // PrintInline leaves the line open: X moves by three characters of 120 to 360 and Y stays, so
    // "de" continues the same line.
    printer.PrintInline("abc");
    EXPECT_EQ(printer.CurrentX, 360);
    EXPECT_EQ(printer.CurrentY, 240);
    printer.Print("de");
    // "de" closes the line at 480 and the empty Print adds one more, giving 720. It records no op,
    // so the dump has a gap between 240 and 720.
    printer.Print();
    EXPECT_EQ(printer.CurrentY, 720);

    // A line break inside the text splits it into two ops, at 720 and 960, and each advances the
    // position as a Print of its own would.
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

// A millimetre is 1440 / 25.4 = 56.69 twips, so the text set at 10, 20 is recorded at 566.93,
// 1133.86. The position and the measures the printer gives back are in the current scale: a line
// of 240 twips moves CurrentY by about 4.23. The width gets a looser tolerance because the sheet
// is held as 11906 whole twips, while 210 mm is 11905.51.
TEST_F(PrinterTest, PositionsFollowTheScaleMode) {
    printer.ScaleMode = vbMillimeters;
    printer.Font = Font{"Courier New", 10};
    printer.CurrentX = 10;
    printer.CurrentY = 20;
    printer.Print("x");
    EXPECT_NEAR(printer.CurrentY, 20 + 240 / (1440 / 25.4), 1e-9);
    // The printable width: the sheet's 210 mm less the margins at its left and right edges.
    EXPECT_NEAR(printer.ScaleWidth(), 210 - 2 * PrintMargin / (1440 / 25.4), 0.01);
    EXPECT_NEAR(printer.TextWidth("ab"), 240 / (1440 / 25.4), 1e-9);
    printer.ScaleMode = vbPixels; // printer pixels: 600 dpi is 2.4 twips a pixel
    // 1440 twips an inch over 600 dots gives 2.4, so pixel 100 is recorded as 240. The op recorded
    // before the change of scale keeps its twips.
    printer.PSet(100, 100);
    printer.EndDoc();
    EXPECT_EQ(Dump(sink.Documents.at(0).Pages.at(0).Ops),
              "text 566.93 1133.86 \"x\" font=\"Courier New\" 10\n"
              "pset 240 240\n");
}

// The text lines of a page, as (y, text), page by page.
std::vector<std::vector<std::pair<double, std::string>>> TextLines(const PrintDocument& d) {
    // A page without text still gets an empty entry, so the index in the result stays the index of
    // the page.
    std::vector<std::vector<std::pair<double, std::string>>> pages;
    for (const PrintPage& page : d.Pages) {
        pages.emplace_back();
        for (const DrawOp& op : page.Ops)
            if (const auto* t = std::get_if<TextOp>(&op)) pages.back().emplace_back(t->Y, t->Text);
    }
    return pages;
}

// A line turns the page when its bottom, not its top, would pass the printable height. At 10
// points 68 lines end at 16320 and the 69th would end at 16560, past 16358. At 12 points a line is
// 288 twips, so 56 fit; in landscape 47 lines of 240 fit in 11426.
TEST_F(PrinterTest, APageEndsWhenTheNextLineWouldNotFit) {
    struct Case {
        int orientation;
        double fontSize;
        std::size_t perPage; // lines of the font that the printable height holds
    };
    // A4 less the margins: 16358 twips high in portrait, 11426 in landscape.
    for (const Case c : {Case{vbPRORPortrait, 10, 68}, Case{vbPRORPortrait, 12, 56}, Case{vbPRORLandscape, 10, 47}}) {
        SCOPED_TRACE(c.fontSize);
        printer.SetOrientation(c.orientation);
        printer.Font = Font{"Courier New", c.fontSize};
        const double line = c.fontSize * 24;
        EXPECT_EQ(printer.ScaleHeight(), printer.Height() - 2 * PrintMargin);
        const int rows = 150;
        // Each row is printed in two pieces on one line, so the page turn has to come at the first
        // piece and take the second along. This is why the checks below count two ops a row and
        // step by two.
        for (int i = 1; i <= rows; ++i) {
            printer.Tab(5);
            printer.PrintInline("riga ");
            printer.Print(std::to_string(i));
        }
        // Blank lines past the bottom are lost with nothing on them: no page of their own.
        for (int i = 0; i < 60; ++i) printer.Print();
        printer.EndDoc();
        const auto pages = TextLines(sink.Documents.back());
        // Rounds up: 150 rows at 68 a page give 217 / 68 = 3 pages, at 56 a page 3, at 47 a page
        // 4. The 60 blank lines run past the bottom of the last page in all three cases, and a
        // sheet opened for them would make the count one too high.
        const std::size_t expected = (rows + c.perPage - 1) / c.perPage;
        ASSERT_EQ(pages.size(), expected);
        int next = 1;
        for (std::size_t n = 0; n < pages.size(); ++n) {
            // Pages before the last are full; the last holds the rest, for example 150 - 68 * 2 =
            // 14 rows.
            const std::size_t count = n + 1 < pages.size() ? c.perPage : rows - c.perPage * (pages.size() - 1);
            ASSERT_EQ(pages[n].size(), 2 * count) << "page " << n + 1;
            for (std::size_t k = 0; k < pages[n].size(); k += 2) {
                // k / 2 is a whole division, the row's index on its page, so each page has to
                // start again at 0 and leave no gap.
                EXPECT_EQ(pages[n][k].first, line * static_cast<double>(k / 2));
                EXPECT_LE(pages[n][k].first + line, printer.ScaleHeight());
                EXPECT_EQ(pages[n][k + 1].second, std::to_string(next++));
            }
        }
        // The row that turned the page keeps its column.
        const auto& first = std::get<TextOp>(sink.Documents.back().Pages.at(1).Ops.at(0));
        // Tab(5) was called on the old page, before the text that turned it. Column 5 is four
        // characters in, 4 * 120 = 480 twips at 10 points, and X has to survive the turn.
        EXPECT_EQ(first.X, 4 * c.fontSize * 12);
        printer.SetOrientation(vbPRORPortrait);
    }
}

// The heading changes font and colour and moves the position in the middle of a row's Print, so
// the printer has to put the row's own state back afterwards. Row 66 shows it: the heading leaves
// the colour black, yet the row comes out blue.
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
        // The callback runs when a line opens a new page, so page 1 gets its heading from the
        // direct call below. The counter goes up before the heading is printed, which makes the
        // second title "Pag. 2". The callback refers to page and heading, so both are declared
        // outside the scope and outlive it.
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
    // The end of the scope takes the callback off the printer, so no later page calls into locals
    // that are gone.
    EXPECT_FALSE(printer.PageHeading);
    printer.EndDoc();
    const PrintDocument& d = sink.Documents.at(0);
    ASSERT_EQ(d.Pages.size(), 2u);
    // 336 twips of title and a blank line of 240, then 65 rows of 240 in the 16358 high page.
    for (std::size_t n = 0; n < 2; ++n) {
        const auto& ops = d.Pages[n].Ops;
        const auto& title = std::get<TextOp>(ops.at(0));
        EXPECT_EQ(title.Text, "Elenco - Pag. " + std::to_string(n + 1));
        EXPECT_EQ(title.Y, 0);
        const auto& row = std::get<TextOp>(ops.at(1));
        EXPECT_EQ(row.Text, "riga " + std::to_string(n == 0 ? 1 : 66));
        EXPECT_EQ(row.Y, 336 + 240);
        // The row goes on in its own font, colour and column.
        EXPECT_EQ(row.Font, (Font{"Courier New", 10}));
        EXPECT_EQ(row.Color, n == 0 ? vbBlack : vbBlue); // rows 1 and 66
        EXPECT_EQ(row.X, 240);
        // std::get throws on any op that is not text, so this also checks that the pages hold
        // nothing else.
        for (const DrawOp& op : ops) EXPECT_LE(std::get<TextOp>(op).Y + 240, printer.ScaleHeight());
    }
    // One title and 65 rows; the blank line under the title advances the position without an op.
    // The other 35 rows are on page 2.
    EXPECT_EQ(d.Pages[0].Ops.size(), 66u);
    EXPECT_EQ(std::get<TextOp>(d.Pages[1].Ops.at(0)).Color, vbRed);
    EXPECT_EQ(std::get<TextOp>(d.Pages[1].Ops.at(2)).Color, vbBlack); // row 67
}

// The page turns for a line that starts inside the printable area and does not fit. A start
// already below it, here 16700 against 16358, is taken as placed on purpose, as for a footer, and
// stays.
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
    // Column 21 lies 20 * 144 = 2880 twips from the edge. "12" then ends at 3168, beyond column 5
    // at 576, so the next Tab drops to the line at 288 instead of printing over what is there.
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

// Turning the sheet swaps width and height. On user paper both sides are set one by one, and the
// page is recorded with the full size of the sheet, not with the printable area.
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
    // The width changes alone: the height stays 11906, which is the length of the A5 sheet just
    // chosen.
    printer.SetWidth(5670);
    EXPECT_EQ(printer.PaperSize(), vbPRPSUser);
    EXPECT_EQ(printer.Height(), 11906);
}

// A setter has to check its value before it stores anything, because the whole saved state is
// compared with the one taken before the call. Copies is also read directly, so that check does
// not depend on what the saved settings carry.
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
            // ADD_FAILURE, unlike FAIL, does not return, so the state is still compared and the
            // remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const PrinterError& e) {
            EXPECT_EQ(e.Number, ErrInvalidPropertyValue);
        }
        EXPECT_EQ(printer.SaveSettings(), before);
        EXPECT_EQ(printer.Copies(), 1);
    }
}

// The third device value turns user paper off. Both ways to it are refused, the code itself and a
// width that would imply it, and the document still goes out on A4 at the device's 300 dpi.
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
        // A new printer for each case keeps one case's paper from reaching the next. It needs no
        // sink because EndDoc is not called.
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
        // Orientation, paper code and both sides have to return together. The last case is the
        // hard one: it had 15000 by 9000 on user paper in landscape, and a restore that turned the
        // sheet once more after setting the sides would give 9000 by 15000.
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
    // A circle leaves the position at its centre, so X is 100 rather than a point on the rim.
    EXPECT_EQ(picture.CurrentX, 100);

    picture.Cls();
    EXPECT_TRUE(picture.Ops().empty());
    EXPECT_EQ(picture.CurrentX, 0);
    EXPECT_EQ(picture.CurrentY, 0);

    picture.ScaleMode = vbPixels; // screen pixels are 15 twips
    // LineTo starts from the current position, which Cls has put back to 0, 0. At 15 twips a pixel
    // it ends at 150, 300, and the 1200 twips of width read as 80.
    picture.LineTo(10, 20);
    EXPECT_EQ(Dump(picture.Ops()), "line 0 0 150 300\n");
    EXPECT_EQ(picture.ScaleWidth(), 80);
}

TEST(DrawOpDump, QuotesTextAndKeepsTwoDecimals) {
    // 10.126 rounds to 10.13, and -0.001 rounds to 0 without a minus sign. Quotes and backslashes
    // in the text get a backslash in front, so the end of the text stays clear in the dump.
    DrawOp text = TextOp{10.126, -0.001, "a \"b\" \\", Font{"Arial", 9, false, true, true, true}, vbGreen};
    EXPECT_EQ(Dump(text), "text 10.13 0 \"a \\\"b\\\" \\\\\" font=\"Arial\" 9 italic underline strikethrough color=65280");
    auto image = std::make_shared<Picture>(Picture{2, 3, std::vector<std::uint32_t>(6)});
    EXPECT_EQ(Dump(DrawOp{PictureOp{0, 0, 30, 45, image}}), "picture 0 0 30 45 image=2x3");
}


// Every text of a page as "x y text".
std::vector<std::string> Texts(const PrintPage& page) {
    std::vector<std::string> out;
    for (const DrawOp& op : page.Ops)
        if (const auto* t = std::get_if<TextOp>(&op)) out.push_back(DumpNumber(t->X) + ' ' + DumpNumber(t->Y) + ' ' + t->Text);
    return out;
}

// A text that would pass the right edge is first moved left, whole, until it ends there: "Pag.1"
// is 600 twips, so it starts at 11426 - 600 = 10826. If it is longer than a line, or if the move
// would cover text already on the line, it keeps its column and wraps at blanks. With 70 letters
// before it the line is taken up to 8400, past the 7826 the moved text would need; with 60 it is
// taken up to 7200 and the move goes ahead.
TEST_F(PrinterTest, NoTextRunsPastThePrintableWidth) {
    // Courier New 10: 120 twips a character, 95 characters in the 11426 twips of A4 portrait.
    printer.Font = Font{"Courier New", 10};
    struct Case {
        const char* name;
        double x;
        std::string text;
        std::vector<std::string> expected;
        std::string before = {}; // printed first on the same line, from its start
    };
    const std::string words = "uno due tre quattro cinque sei sette otto nove dieci undici dodici";
    // 47 + 1 + 46 = 94 characters, 11280 twips. It just fits a line, so it moves left to 146 and
    // is not broken at its blank.
    const std::string line94 = std::string(47, '7') + " " + std::string(46, '7');
    const Case cases[] = {
        {"a text that fits stays", 0, "Pag. 1", {"0 0 Pag. 1"}},
        {"a page number past the edge ends at it", 11952, "Pag.1", {"10826 0 Pag.1"}},
        {"a short label with a blank past the edge ends at it", 11000, "Pag. 12", {"10586 0 Pag. 12"}},
        {"a short heading whose first word fits ends at the edge whole", 10920, "10' C", {"10826 0 10' C"}},
        {"a text as wide as the line, with blanks, ends at the edge whole", 3000, line94, {"146 0 " + line94}},
        {"a short text clear of the texts before it ends at the edge", 8280, "uno due tre quattro cinque sei",
         {"0 0 " + std::string(60, 'a'), "7826 0 uno due tre quattro cinque sei"}, std::string(60, 'a')},
        {"a short text that would cover the texts before it goes on at its column", 8280,
         "uno due tre quattro cinque sei",
         {"0 0 " + std::string(70, 'a'), "8280 0 uno due tre quattro cinque", "8280 240 sei"}, std::string(70, 'a')},
        {"a title longer than the line goes on at its column, broken at a blank", 6000, words + " " + words,
         {"6000 0 uno due tre quattro cinque sei sette otto", "6000 240 nove dieci undici dodici uno due tre quattro",
          "6000 480 cinque sei sette otto nove dieci undici", "6000 720 dodici"}},
        {"a title centred wider than the page starts at the edge", -600,
         words + " " + words, {"0 0 uno due tre quattro cinque sei sette otto nove dieci undici dodici uno due tre quattro cinque",
                               "0 240 sei sette otto nove dieci undici dodici"}},
        {"blanks past the edge are not printed", 0, std::string(95, '7') + "     ", {"0 0 " + std::string(95, '7')}},
        {"a word longer than the line is cut where the line ends", 0, std::string(100, '7'),
         {"0 0 " + std::string(95, '7'), "0 240 77777"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Documents.clear();
        printer.CurrentX = 0;
        printer.CurrentY = 0;
        if (!c.before.empty()) printer.PrintInline(c.before);
        printer.CurrentX = c.x;
        printer.Print(c.text);
        // Printed to show where the position is left after the last piece; its entry is taken off
        // before the comparison.
        printer.Print("dopo");
        printer.EndDoc();
        auto texts = Texts(sink.Documents.at(0).Pages.at(0));
        texts.pop_back(); // the next line, which follows the last piece
        EXPECT_EQ(texts, c.expected);
        const auto& last = std::get<TextOp>(sink.Documents.at(0).Pages.at(0).Ops.back());
        // The line after the text lies one line height below the last piece. The text printed
        // beforehand shares the first line, so it is not counted: three expected entries with one
        // of them printed before give 240 * 2 = 480.
        EXPECT_EQ(last.Y, 240.0 * double(c.expected.size() - (c.before.empty() ? 0 : 1)));
    }
}

TEST_F(PrinterTest, ARowDrawnACharacterAtATimeStaysOnOneLineOfTheNextPage) {
    printer.Font = Font{"Courier New", 10};
    PageHeadingScope heading(printer, [](Printer& p) { p.Print("Testata"); });
    for (int row = 1; row <= 70; ++row) {
        const double y = printer.CurrentY;
        for (int k = 0; k < 3; ++k) {
            printer.CurrentX = 1000 + 300 * k;
            printer.PrintInline(std::to_string(row % 10));
            // When the first character of row 69 turns the page, y still holds 16320 from the old
            // page, and this line writes it back. The printer has to take that as the row's new
            // line at 240, or the second character would land at the foot of the page or turn it
            // again.
            printer.CurrentY = y;
        }
        printer.Print();
    }
    printer.EndDoc();
    const PrintDocument& d = sink.Documents.at(0);
    ASSERT_EQ(d.Pages.size(), 2u);
    // 68 rows fill the first page; row 69 opens the second under its heading, all three of its
    // characters on one line.
    const auto second = Texts(d.Pages[1]);
    EXPECT_EQ(second, (std::vector<std::string>{"0 0 Testata", "1000 240 9", "1300 240 9", "1600 240 9", "1000 480 0",
                                                "1300 480 0", "1600 480 0"}));
}

// KeepLines turns the page ahead of time when the given number of lines does not fit. After 66
// rows Y is 15840 and two lines end at 16320, within 16358, so "a1" stays. From 16080 three lines
// would end at 16800, so the block goes to the next page, under its heading.
TEST_F(PrinterTest, KeepLinesMovesABlockThatWouldNotFitToTheNextPage) {
    printer.Font = Font{"Courier New", 10};
    PageHeadingScope heading(printer, [](Printer& p) { p.Print("Testata"); });
    for (int i = 0; i < 66; ++i) printer.Print("riga");
    printer.KeepLines(2); // two lines fit: it stays
    printer.Print("a1");
    printer.KeepLines(3); // one line left: the block starts the next page
    printer.Print("b1");
    printer.Print("b2");
    printer.Print("b3");
    printer.EndDoc();
    const PrintDocument& d = sink.Documents.at(0);
    ASSERT_EQ(d.Pages.size(), 2u);
    EXPECT_EQ(Texts(d.Pages[0]).back(), "0 15840 a1");
    EXPECT_EQ(Texts(d.Pages[1]), (std::vector<std::string>{"0 0 Testata", "0 240 b1", "0 480 b2", "0 720 b3"}));
}

// What begins inside the printable area is cut or scaled to it. The picture shrinks in proportion,
// from 12000 by 6000 to 11426 by 5713, while lines and boxes have their far ends pulled in to
// 11426 and 16358. A shape wholly outside keeps its coordinates.
TEST_F(PrinterTest, DrawingsStayInsideThePrintableArea) {
    auto picture = std::make_shared<Picture>();
    picture->Width = 800; // 12000 twips at 15 a pixel
    picture->Height = 400;
    picture->Pixels.assign(800 * 400, 0xFFFFFFFFu);
    printer.PaintPicture(picture, 0, 0);
    printer.Line(0, 8000, printer.Width(), 8000);
    printer.Line(100, 100, 20000, 20000, std::nullopt, LineBox::B);
    // Wholly below the area: not moved up onto its edge as a rule never drawn.
    printer.Line(0, 17000, 5000, 17000);
    printer.Line(0, 17000, 5000, 17500, std::nullopt, LineBox::B);
    printer.EndDoc();
    const auto& ops = sink.Documents.at(0).Pages.at(0).Ops;
    const auto& pic = std::get<PictureOp>(ops.at(0));
    EXPECT_NEAR(pic.Width, 11426, 1e-6);
    EXPECT_NEAR(pic.Height, 6000 * 11426 / 12000.0, 1e-6);
    EXPECT_EQ(std::get<LineOp>(ops.at(1)).X2, 11426);
    EXPECT_EQ(std::get<BoxOp>(ops.at(2)).X2, 11426);
    EXPECT_EQ(std::get<BoxOp>(ops.at(2)).Y2, 16358);
    EXPECT_EQ(std::get<LineOp>(ops.at(3)).Y1, 17000);
    EXPECT_EQ(std::get<BoxOp>(ops.at(4)).Y1, 17000);
}

} // namespace
