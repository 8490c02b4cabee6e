#pragma once
// A clean application with a loaded host window, and progress bars placed on it.
#include "UiFixture.h"

#include "tidebar/TidebarCtl.h"
#include "ui/Form.h"
#include "ui/RasterCanvas.h"

#include <memory>
#include <vector>

class TidebarFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        host = &ui::app().Adopt(std::make_unique<ui::Form>("frmHost"));
        host->Load();
    }
    void TearDown() override {
        bars.clear(); // controls go before their window
        UiFixture::TearDown();
    }

    // A new control, as a window places it.
    tidebar::TidebarCtl& NewBar(const std::string& name = "ProgressBar1") {
        bars.push_back(std::make_unique<tidebar::TidebarCtl>(*host, name, ui::Rect{120, 120, 3000, 300}));
        return *bars.back();
    }
    // A new control with a flat border and no text, so that the canvas shows the bar alone.
    tidebar::TidebarCtl& PlainBar() {
        tidebar::TidebarCtl& bar = NewBar();
        bar.ReadProperties({{"BorderStyle", std::int16_t(0)}, {"ShowPercentuale", false}});
        return bar;
    }

    ui::Form* host = nullptr;
    std::vector<std::unique_ptr<tidebar::TidebarCtl>> bars;
};

// A raster canvas that also keeps the texts drawn on it.
class TextRecordingCanvas : public ui::RasterCanvas {
public:
    struct Text {
        int X, Y;
        std::string Value;
        ui::Font Font;
        ui::Color Color;
        std::optional<ui::PixelRect> Clip;
    };
    using RasterCanvas::RasterCanvas;
    void DrawText(int x, int y, std::string_view text, const ui::Font& font, ui::Color c) override {
        texts.push_back({x, y, std::string(text), font, c, Clip()});
        RasterCanvas::DrawText(x, y, text, font, c);
    }
    std::vector<Text> texts;
};
