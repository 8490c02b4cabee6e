// The sums and distances chart printed on the desktop printer, to PDF and read back: the window
// is widened to the page for the print, and its chart with it, across the whole sheet.
#include "ProgrammaDemo.h"

#include "archive/browser/frmGraficoSomme.h"
#include "ui/Constants.h"
#include "ui/App.h"

#include <QImage>

namespace {

class GraficoStampato : public ProgrammaDemo {
protected:
    void SetUp() override {
        ProgrammaDemo::SetUp();
        ASSERT_FALSE(testsupport::OutputOf("command -v pdftoppm").empty()) << "poppler-utils is needed";
        ASSERT_EQ(quintara::Main({}), 0);
        AttendiEventi();
    }
};

// How far across the sheet the bars reach: the rightmost column holding their red or green, as
// a share of the sheet's width.
double FinoADove(const QImage& foglio) {
    int destra = -1;
    for (int y = 0; y < foglio.height(); ++y)
        for (int x = destra + 1; x < foglio.width(); ++x) {
            const QColor c = foglio.pixelColor(x, y);
            const bool rosso = c.red() > 200 && c.green() < 60 && c.blue() < 60;
            const bool verde = c.green() > 200 && c.red() < 60 && c.blue() < 60;
            if (rosso || verde) destra = x;
        }
    return foglio.width() > 0 ? double(destra + 1) / foglio.width() : 0;
}

TEST_F(GraficoStampato, TheSumsChartIsPrintedAcrossThePageAndTheWindowKeepsItsWidth) {
    auto& f = ui::form<archive::frmGraficoSomme>();
    f.Show(ui::vbModeless);
    std::vector<archive::frmGraficoSomme::Punto> punti;
    for (int p = 1; p <= 10; ++p) punti.push_back({std::to_string(p) + " - " + std::to_string(p + 1), 90, 45});
    f.Riempi("Somme e distanze", punti);
    AttendiEventi();
    const int larghezza = f.Width(), grafico = f.MSChart1.Width();
    const auto pdf = dir / "grafico.pdf";
    platform->SetPdfOutput(pdf.string());
    {
        ui::HandlerFrame frame;
        f.cmdStampa.UserClick();
    }
    AttendiEventi();
    EXPECT_EQ(f.Width(), larghezza);
    EXPECT_EQ(f.MSChart1.Width(), grafico);
    const auto png = dir / "grafico";
    testsupport::OutputOf("pdftoppm -r 40 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    const QImage foglio(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(foglio.isNull());
    // The last pair's bars stand at the chart's right end: near the sheet's, not three quarters of
    // the way across as the window shows it.
    EXPECT_GT(FinoADove(foglio), 0.85);
}

} // namespace
