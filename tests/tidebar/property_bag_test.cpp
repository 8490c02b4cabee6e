// The stored look: what is written, in which order, and that it reads back the same.
#include "TidebarFixture.h"

using namespace tidebar;

namespace {

std::vector<std::string> Keys(const PropertyBag& bag) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : bag.Entries()) keys.push_back(key);
    return keys;
}

class PropertyBags : public TidebarFixture {};

TEST(PropertyBag, ReadsDefaultsForMissingKeysAndStoresNothingEqualToTheDefault) {
    PropertyBag bag;
    bag.WriteProperty("Max", 100.0, 100.0);
    bag.WriteProperty("Min", 5.0, 0.0);
    EXPECT_EQ(Keys(bag), std::vector<std::string>{"Min"});
    EXPECT_EQ(bag.ReadProperty("max", 100.0), PropertyBag::Value(100.0));
    EXPECT_EQ(bag.ReadProperty("MIN", 0.0), PropertyBag::Value(5.0)); // keys match without case
    bag.WriteProperty("min", 0.0, 0.0); // back to the default: the key goes
    EXPECT_FALSE(bag.Contains("Min"));
}

TEST_F(PropertyBags, ANewControlWritesWhatDiffersFromTheStoredDefaults) {
    PropertyBag bag;
    NewBar().WriteProperties(bag);
    // A new control shows its caption and hides the percentage, the other way round from
    // the stored defaults, and its font is the window's made bold.
    EXPECT_EQ(Keys(bag), (std::vector<std::string>{"ShowCaption", "ShowPercentuale", "Font"}));
    EXPECT_EQ(bag.ReadProperty("ShowPercentuale", true), PropertyBag::Value(false));
}

TEST_F(PropertyBags, EveryKeyIsWrittenInItsOrder) {
    TidebarCtl& bar = NewBar();
    bar.SetOrienta(Verticale);
    bar.SetEnabled(false);
    bar.SetStartColor(1);
    bar.SetEndColor(2);
    bar.SetBackcolor(3);
    bar.ReadProperties([&] {
        PropertyBag b;
        bar.WriteProperties(b);
        b.WriteProperty("BorderStyle", std::int16_t(0), std::int16_t(1));
        return b;
    }());
    bar.SetSolidColor(4);
    bar.SetMax(400);
    bar.SetMin(-100);
    bar.SetValue(150);
    bar.SetStyle(Gradient);
    bar.SetDirezione(Destra_Alto);
    bar.SetCaption("Calcolo");
    bar.SetShowCaption(true);
    bar.SetShowPercentuale(false);
    bar.SetFont(ui::Font{"Arial", 12, true});
    bar.SetForeColor(5);
    PropertyBag bag;
    bar.WriteProperties(bag);
    EXPECT_EQ(Keys(bag), (std::vector<std::string>{"Orienta", "Enabled", "StartColor", "EndColor", "BackColor",
                                                   "BorderStyle", "SolidColor", "Percentuale", "Min", "Max", "Value",
                                                   "Style", "Direzione", "Caption", "ShowCaption", "ShowPercentuale",
                                                   "Font", "ForeColor"}));
    EXPECT_EQ(bag.ReadProperty("Percentuale", 0.0), PropertyBag::Value(50.0));
    EXPECT_EQ(bag.ReadProperty("BorderStyle", std::int16_t(1)), PropertyBag::Value(std::int16_t(0)));
    EXPECT_EQ(bag.ReadProperty("BackColor", 0), PropertyBag::Value(std::int32_t(3)));
}

TEST_F(PropertyBags, ASavedLookReloadsTheSame) {
    TidebarCtl& saved = NewBar();
    saved.SetStyle(Gradient);
    saved.SetOrienta(Verticale);
    saved.SetDirezione(Destra_Alto);
    saved.SetStartColor(ui::RGB(10, 200, 30));
    saved.SetEndColor(ui::vbHighlight);
    saved.SetBackcolor(0xC0FFFF);
    saved.SetForeColor(0x80FF);
    saved.SetMax(90);
    saved.SetValue(30);
    saved.SetCaption("");
    saved.SetShowPercentuale(true);
    saved.SetFont(ui::Font{"MS Sans Serif", 8.25, true, true});
    PropertyBag bag;
    saved.WriteProperties(bag);

    TidebarCtl& loaded = NewBar("ProgressBar2");
    loaded.ReadProperties(bag);
    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again, bag);

    TextRecordingCanvas a(30, 60), b(30, 60);
    saved.Paint(a);
    loaded.Paint(b);
    EXPECT_EQ(a.ToPicture(), b.ToPicture());
    ASSERT_FALSE(b.texts.empty());
    for (const auto& t : b.texts) EXPECT_EQ(t.Value, " 33%");
}

TEST_F(PropertyBags, TheHostingWindowsLook) {
    // As the analysis windows store their bar: keys in lower case, flat, gradient on pale
    // yellow, orange text of an empty caption and the percentage.
    TidebarCtl& bar = NewBar();
    bar.ReadProperties({{"borderstyle", std::int16_t(0)},
                        {"font", StdFont{"MS Sans Serif", 8.25, true}},
                        {"caption", std::string()},
                        {"showcaption", true},
                        {"backcolor", std::int32_t(0xC0FFFF)},
                        {"forecolor", std::int32_t(0x80FF)},
                        {"style", std::int32_t(1)},
                        {"max", 90.0}});
    EXPECT_EQ(bar.BorderStyle(), Flat);
    EXPECT_EQ(bar.Style(), Gradient);
    EXPECT_EQ(bar.Max(), 90);
    EXPECT_EQ(bar.Backcolor(), 0xC0FFFFu);
    bar.SetValue(45);
    TextRecordingCanvas canvas(100, 10);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(0, 0), 0x808000u); // the stored default start colour, no border
    EXPECT_EQ(canvas.Pixel(99, 9), 0xC0FFFFu);
    // Orange over the ground, white over the dark fill.
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].Value, " 50%");
    EXPECT_EQ(canvas.texts[0].Color, 0x80FFu);
    EXPECT_EQ(canvas.texts[0].Clip, (ui::PixelRect{50, 0, 100, 10}));
    EXPECT_EQ(canvas.texts[1].Color, ui::vbWhite);
    EXPECT_EQ(canvas.texts[1].Clip, (ui::PixelRect{0, 0, 50, 10}));
}

TEST_F(PropertyBags, MissingKeysLoadTheirStoredDefaults) {
    TidebarCtl& bar = NewBar();
    bar.ReadProperties(PropertyBag{});
    EXPECT_FALSE(bar.ShowCaption()); // unlike a new control: percentage shown, caption hidden
    EXPECT_TRUE(bar.ShowPercentuale());
    EXPECT_EQ(bar.Caption(), "Tidebar");
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.StartColor(), 0x808000u);
    EXPECT_EQ(bar.EndColor(), 0xC00000u);
    EXPECT_EQ(bar.SolidColor(), 0xC00000u);
    EXPECT_EQ(bar.Backcolor(), ui::vbButtonFace);
    EXPECT_EQ(bar.ForeColor(), 0xC08000u);
    EXPECT_EQ(bar.Font(), host->Font()); // the window's own font
    EXPECT_EQ(bar.BorderStyle(), Border3D);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(bar.VerticalAlign(), V_CENTER);
    EXPECT_EQ(bar.HorizontalAlign(), H_CENTER);
    EXPECT_EQ(bar.Engine().Text(), "0%");
}

TEST_F(PropertyBags, StoredValuesAreTakenAsFound) {
    TidebarCtl& bar = NewBar();
    bar.ReadProperties({{"Percentuale", 250.0}, // no range test on loading
                        {"Max", std::string("250")},
                        {"Enabled", std::string("False")},
                        {"ForeColor", std::int32_t(-2147483633)}, // &H8000000F as stored
                        {"Direzione", 7.0},
                        {"Orienta", std::string("verticale")}, // no number: the default
                        {"Style", std::int32_t(70000)},        // beyond 16 bits: the default
                        {"Font", std::int32_t(3)}});
    EXPECT_EQ(bar.Percentuale(), 250);
    EXPECT_EQ(bar.Max(), 250);
    EXPECT_FALSE(bar.Enabled());
    EXPECT_EQ(bar.ForeColor(), ui::vbButtonFace);
    EXPECT_EQ(bar.Direzione(), 7);
    EXPECT_EQ(bar.Orienta(), Orizzontale);
    EXPECT_EQ(bar.Style(), Solid);
    EXPECT_EQ(bar.Font(), host->Font());
    EXPECT_EQ(bar.Engine().Text(), "250%");
    TextRecordingCanvas canvas(40, 10);
    bar.Paint(canvas); // a bar past its end still paints inside the control
    EXPECT_EQ(canvas.Pixel(0, 0), ui::TranslateColor(ui::vbButtonShadow));
}

} // namespace
