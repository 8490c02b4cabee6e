// The progress bar a calculating window hosts, painted: the look the windows keep for it,
// and a percentage that reads over the fill and over the ground at every step.
#include "ArchiviProva.h"

#include "common/BarraAvanzamento.h"
#include "tidebar/_TidebarCtl.h"
#include "ui/App.h"
#include "ui/Form.h"
#include "ui/RasterCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Contrast of two colours as legibility guidelines measure it: 1 equal, 21 black on white.
double Contrasto(ui::Color a, ui::Color b) {
    auto luminanza = [](ui::Color c) {
        auto lineare = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineare(ui::Red(c)) + 0.7152 * lineare(ui::Green(c)) + 0.0722 * lineare(ui::Blue(c));
    };
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Barra : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        finestra = &ui::app().Adopt(std::make_unique<ui::Form>("frmOspite"));
        finestra->Load();
        barra = std::make_unique<common::BarraAvanzamento>(*finestra, ui::Rect{120, 120, 3000, 300});
        ASSERT_NE(barra->Tidebar(), nullptr) << "the control library is there";
    }
    void TearDown() override {
        barra.reset();
        prova::Cartella::TearDown();
    }
    // The bar at the given step of 0 to 200, painted on a canvas of its own.
    ui::RasterCanvas Dipinta(int passo) {
        barra->SetMax(200);
        barra->SetValue(passo);
        ui::RasterCanvas tela(200, 20);
        barra->Tidebar()->Paint(tela);
        return tela;
    }
    ui::Form* finestra = nullptr;
    std::unique_ptr<common::BarraAvanzamento> barra;
};

TEST_F(Barra, AGradientOnAPaleYellowGroundWithAnOrangePercentage) {
    ui::RasterCanvas vuota = Dipinta(0);
    EXPECT_EQ(vuota.Pixel(199, 0), ui::RGB(255, 255, 192)) << "the ground";
    bool arancio = false;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 20; ++y) arancio = arancio || vuota.Pixel(x, y) == ui::RGB(255, 128, 0);
    EXPECT_TRUE(arancio) << "the percentage in orange";
    ui::RasterCanvas piena = Dipinta(200);
    EXPECT_NE(piena.Pixel(0, 0), piena.Pixel(199, 0)) << "a gradient from one end to the other";
}

// Each text pixel stands out from the bar under it, the filled part or the ground, at every
// step: row 0, above the text, shows the bar alone.
TEST_F(Barra, ThePercentageReadsOverTheFillAtEveryStep) {
    for (int passo = 0; passo <= 200; passo += 5) {
        SCOPED_TRACE(passo);
        ui::RasterCanvas tela = Dipinta(passo);
        int testo = 0;
        double peggiore = 21;
        for (int x = 0; x < 200; ++x)
            for (int y = 1; y < 20; ++y)
                if (tela.Pixel(x, y) != tela.Pixel(x, 0)) {
                    ++testo;
                    peggiore = std::min(peggiore, Contrasto(tela.Pixel(x, y), tela.Pixel(x, 0)));
                }
        EXPECT_GT(testo, 0) << "the percentage is drawn";
        EXPECT_GE(peggiore, 2.0);
    }
}

} // namespace
