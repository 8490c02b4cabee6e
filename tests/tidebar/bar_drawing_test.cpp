// The bar as it shows: every pixel of each style, orientation and start edge, the
// gradient's bands, the border and the text.
#include "TidebarFixture.h"

using namespace tidebar;
using ui::RGB;

namespace {

// Every pixel against what it should be; reports the first few that differ.
template <class Expected>
void ExpectPixels(const ui::RasterCanvas& canvas, Expected expected, const std::string& what) {
    int wrong = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            ui::Color want = expected(x, y);
            if (canvas.Pixel(x, y) != want && ++wrong <= 3)
                ADD_FAILURE() << what << ": pixel (" << x << "," << y << ") is " << std::hex << canvas.Pixel(x, y)
                              << ", expected " << want;
        }
    EXPECT_EQ(wrong, 0) << what;
}

class BarDrawing : public TidebarFixture {};

TEST_F(BarDrawing, EveryStyleOrientationAndStartEdgeFillsTheRightPixels) {
    // 40 bands from (0,0,195) to (195,234,0): each step is a whole (5, 6, -5), so band d
    // is (5d, 6d, 195 - 5d) and lies d pixels from the edge where the fill starts.
    const ui::Color start = RGB(0, 0, 195), end = RGB(195, 234, 0);
    const ui::Color solid = RGB(10, 20, 30), back = ui::vbWhite;
    auto band = [](int d) { return RGB(5 * d, 6 * d, 195 - 5 * d); };
    const int W = 40, H = 40;

    struct Mode {
        eStyle style;
        eOrientamento orienta;
        eInizio direzione;
        const char* name;
        int (*distance)(int x, int y); // from the edge where the fill starts
    };
    const Mode modes[] = {
        {Solid, Orizzontale, Sinistra_Basso, "solid from the left", [](int x, int) { return x; }},
        {Solid, Orizzontale, Destra_Alto, "solid from the right", [](int x, int) { return W - 1 - x; }},
        {Solid, Verticale, Sinistra_Basso, "solid from the bottom", [](int, int y) { return H - 1 - y; }},
        {Solid, Verticale, Destra_Alto, "solid from the top", [](int, int y) { return y; }},
        {Gradient, Orizzontale, Sinistra_Basso, "gradient from the left", [](int x, int) { return x; }},
        {Gradient, Orizzontale, Destra_Alto, "gradient from the right", [](int x, int) { return W - 1 - x; }},
        {Gradient, Verticale, Sinistra_Basso, "gradient from the bottom", [](int, int y) { return H - 1 - y; }},
        {Gradient, Verticale, Destra_Alto, "gradient from the top", [](int, int y) { return y; }},
    };
    for (const Mode& m : modes)
        for (double percent : {0.0, 30.0, 100.0}) {
            TidebarCtl& bar = PlainBar();
            bar.SetStartColor(start);
            bar.SetEndColor(end);
            bar.SetSolidColor(solid);
            bar.SetBackcolor(back);
            bar.SetStyle(m.style);
            bar.SetOrienta(m.orienta);
            bar.SetDirezione(m.direzione);
            bar.SetValue(percent);
            ui::RasterCanvas canvas(W, H, ui::vbBlack);
            bar.Paint(canvas);
            int filled = int(40 * percent / 100);
            ExpectPixels(canvas, [&](int x, int y) {
                int d = m.distance(x, y);
                if (d >= filled) return back;
                return m.style == Solid ? solid : band(d);
            }, std::string(m.name) + " at " + std::to_string(int(percent)) + "%");
        }
}

TEST_F(BarDrawing, RedToBlueOverTwoHundredPixels) {
    TidebarCtl& bar = PlainBar();
    bar.SetStyle(Gradient);
    bar.SetStartColor(ui::vbRed);
    bar.SetEndColor(ui::vbBlue);
    bar.SetBackcolor(ui::vbWhite);
    ui::RasterCanvas canvas(200, 10);
    bar.Paint(canvas);

    // 200 bands, each component stepping by 255 / 199.
    const auto& bands = bar.Engine().Bands();
    ASSERT_EQ(bands.size(), 201u); // entries 0..n, the last one never used
    EXPECT_EQ(bands[1], (cBarra::Band{254, 0, 1, RGB(254, 0, 1)}));

    bar.SetValue(50);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(0, 5), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(1, 5), RGB(254, 0, 1));
    EXPECT_EQ(canvas.Pixel(99, 5), bands[99].Rgb);
    EXPECT_EQ(canvas.Pixel(100, 5), ui::vbWhite); // bands 0..99 only

    bar.SetValue(100);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(199, 5), RGB(0, 0, 255)); // band n - 1 is the end colour
}

TEST_F(BarDrawing, AnOddLengthHasOneBandMoreThanPixels) {
    // 201 pixels give 202 bands: the full bar stops at band 200, one step before the end colour.
    TidebarCtl& bar = PlainBar();
    bar.SetStyle(Gradient);
    bar.SetStartColor(ui::vbRed);
    bar.SetEndColor(ui::vbBlue);
    bar.SetValue(100);
    ui::RasterCanvas canvas(201, 4);
    bar.Paint(canvas);
    EXPECT_EQ(bar.Engine().Bands().size(), 203u);
    EXPECT_EQ(canvas.Pixel(200, 1), RGB(1, 0, 254));
    EXPECT_EQ(bar.Engine().Bands()[201].Rgb, ui::vbBlue);
}

TEST_F(BarDrawing, SystemColoursAreTranslatedWhenHandedIn) {
    TidebarCtl& bar = PlainBar(); // the stored default ground is the button face
    EXPECT_EQ(bar.Backcolor(), ui::vbButtonFace);
    ui::RasterCanvas canvas(20, 4);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(5, 1), ui::TranslateColor(ui::vbButtonFace));
}

TEST_F(BarDrawing, TheThreeDimensionalBorderFramesTheBar) {
    TidebarCtl& bar = NewBar();
    bar.SetShowCaption(false);
    bar.SetSolidColor(RGB(1, 2, 3));
    bar.SetValue(100);
    ui::RasterCanvas canvas(24, 10);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(0, 0), ui::TranslateColor(ui::vbButtonShadow));
    EXPECT_EQ(canvas.Pixel(1, 1), ui::TranslateColor(ui::vb3DDKShadow));
    EXPECT_EQ(canvas.Pixel(23, 9), ui::TranslateColor(ui::vb3DHighlight));
    EXPECT_EQ(canvas.Pixel(22, 8), ui::TranslateColor(ui::vb3DLight));
    EXPECT_EQ(canvas.Pixel(2, 2), RGB(1, 2, 3));
    EXPECT_EQ(canvas.Pixel(21, 7), RGB(1, 2, 3));
    EXPECT_EQ(bar.Engine().width(), 20); // the bar works inside the border
}

TEST_F(BarDrawing, ANewOrientationShowsAtTheNextRepaint) {
    TidebarCtl& bar = PlainBar();
    bar.SetSolidColor(ui::vbRed);
    bar.SetBackcolor(ui::vbWhite);
    bar.SetValue(50);
    ui::RasterCanvas canvas(10, 10);
    bar.Paint(canvas);
    bar.SetOrienta(Verticale); // no redraw of its own: the screen keeps the horizontal bar
    EXPECT_EQ(canvas.Pixel(0, 0), ui::vbRed);
    EXPECT_EQ(canvas.Pixel(9, 9), ui::vbWhite);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(0, 0), ui::vbWhite);
    EXPECT_EQ(canvas.Pixel(9, 9), ui::vbRed);
}

TEST_F(BarDrawing, ModesOutsideTheirEnumerationKeepThePreviousDrawing) {
    TidebarCtl& bar = PlainBar();
    bar.SetStyle(Gradient);
    bar.SetStyle(eStyle(7)); // kept and returned, but the engine draws as before
    EXPECT_EQ(bar.Style(), 7);
    EXPECT_EQ(bar.Engine().TypeCode(), 8);
    bar.SetDirezione(Destra_Alto);
    EXPECT_EQ(bar.Engine().TypeCode(), 8); // any mode out of 0..1 freezes the drawing routine
    EXPECT_THROW(
        {
            try {
                bar.SetStyle(eStyle(40000));
            } catch (const ui::VbError& e) {
                EXPECT_EQ(e.Number(), 6);
                throw;
            }
        },
        ui::VbError);
    EXPECT_EQ(bar.Style(), 7);
    EXPECT_THROW(bar.SetOrienta(eOrientamento(-40000)), ui::VbError);
    EXPECT_THROW(bar.SetVerticalAlign(eVerticalAlign(1 << 20)), ui::VbError);
    EXPECT_EQ(bar.Orienta(), Orizzontale);
    EXPECT_EQ(bar.VerticalAlign(), V_CENTER);
}

TEST_F(BarDrawing, TextIsCaptionAndWholePercentage) {
    struct Case {
        bool showCaption, showPercentuale;
        std::string caption;
        std::string text;
    } cases[] = {
        {true, true, "Calcolo", "Calcolo 50%"},
        {true, false, "Calcolo", "Calcolo"},
        {false, true, "Calcolo", "50%"},
        {false, false, "Calcolo", ""},
        {true, true, "", " 50%"}, // the hosting windows' look: an empty caption, then the percentage
    };
    for (const Case& c : cases) {
        TidebarCtl& bar = PlainBar();
        bar.SetCaption(c.caption);
        bar.SetShowCaption(c.showCaption);
        bar.SetShowPercentuale(c.showPercentuale);
        bar.SetValue(50);
        TextRecordingCanvas canvas(200, 20);
        bar.Paint(canvas);
        if (c.text.empty()) {
            EXPECT_TRUE(canvas.texts.empty());
        } else {
            ASSERT_FALSE(canvas.texts.empty()) << c.text;
            for (const auto& t : canvas.texts) EXPECT_EQ(t.Value, c.text);
        }
    }
}

TEST_F(BarDrawing, TextIsPlacedByTheAlignmentFlagsInsideTheBar) {
    // The fixed metric: "Tidebar 50%" in bold 8.25-point type is 67 x 13 pixels.
    struct Case {
        eVerticalAlign v;
        eHorizontalAlign h;
        bool border;
        int x, y;
    } cases[] = {
        {V_CENTER, H_CENTER, false, 66, 3},
        {V_TOP, H_LEFT, false, 0, 0},
        {V_BOTTOM, H_RIGHT, false, 133, 7},
        {V_TOP, H_RIGHT, false, 133, 0},
        {V_BOTTOM, H_CENTER, false, 66, 7},
        {V_CENTER, H_CENTER, true, 66, 3},
        {V_BOTTOM, H_RIGHT, true, 131, 5}, // inside the 2-pixel border
        {V_TOP, H_LEFT, true, 2, 2},
    };
    for (const Case& c : cases) {
        TidebarCtl& bar = NewBar();
        if (!c.border)
            bar.ReadProperties({{"BorderStyle", std::int16_t(0)},
                                {"ShowCaption", true},
                                {"Font", StdFont{"MS Sans Serif", 8.25, true}}});
        bar.SetShowPercentuale(true);
        bar.SetForeColor(RGB(9, 8, 7));
        bar.SetVerticalAlign(c.v);
        bar.SetHorizontalAlign(c.h);
        bar.SetValue(50);
        TextRecordingCanvas canvas(200, 20);
        bar.Paint(canvas);
        // The text in its colour over the ground, then in white or black over the fill.
        ASSERT_EQ(canvas.texts.size(), 2u);
        SCOPED_TRACE(std::to_string(c.v) + "/" + std::to_string(c.h) + (c.border ? " 3D" : " flat"));
        const int inset = c.border ? 2 : 0, pieno = (200 - 2 * inset) / 2;
        for (const auto& t : canvas.texts) {
            EXPECT_EQ(t.Value, "Tidebar 50%");
            EXPECT_EQ(t.X, c.x);
            EXPECT_EQ(t.Y, c.y);
            EXPECT_TRUE(t.Font.Bold);
        }
        EXPECT_EQ(canvas.texts[0].Color, RGB(9, 8, 7));
        EXPECT_EQ(canvas.texts[0].Clip, (ui::PixelRect{inset + pieno, inset, 200 - inset, 20 - inset}));
        EXPECT_EQ(canvas.texts[1].Clip, (ui::PixelRect{inset, inset, inset + pieno, 20 - inset}));
        EXPECT_EQ(canvas.Clip(), std::nullopt); // the canvas's own clip comes back
    }
}

TEST_F(BarDrawing, AtDesignTimeTheBarShowsFull) {
    TidebarCtl& bar = NewBar();
    bar.ReadProperties({{"BorderStyle", std::int16_t(0)}, {"SolidColor", std::int32_t(0x0000FF)}});
    bar.UserMode = false;
    TextRecordingCanvas canvas(50, 20);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(0, 0), ui::vbRed);
    EXPECT_EQ(canvas.Pixel(49, 19), ui::vbRed);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].Value, "100%");
    EXPECT_EQ(bar.Value(), 0); // the state is untouched
}

TEST(BarEngine, AResizeKeepsTheFilledLengthUntilTheNextPercentage) {
    cBarra engine;
    engine.SetSize(100, 10);
    engine.Percentuale(30);
    engine.SetSize(200, 10);
    EXPECT_EQ(engine.FilledWidth(), 30);
    engine.Percentuale(30);
    EXPECT_EQ(engine.FilledWidth(), 60);
}

TEST(BarEngine, TheSteppedEffectPaintsOnlyTheText) {
    cBarra engine;
    engine.SetSize(20, 10);
    engine.SetSolidColor(ui::vbRed);
    engine.SetShowPercentuale(true);
    engine.Percentuale(50);
    engine.SetEffetto(Gradini);
    engine.SetStyle(Solid); // the type code follows the effect only now
    EXPECT_EQ(engine.TypeCode(), 4);
    TextRecordingCanvas canvas(20, 10, ui::vbBlue);
    DeviceContext dc{&canvas, 0, 0, ui::Font{}, ui::vbBlack};
    engine.SetHdc(&dc);
    engine.DrawBar();
    EXPECT_EQ(canvas.Pixel(0, 0), ui::vbBlue); // the previous picture stays
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].Value, "50%");
}

} // namespace
