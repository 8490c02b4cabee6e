// The chart windows' two printouts on the Qt backend, written to PDF and read back: the
// window's picture with its bars on a landscape page, and the listing of the points.
#include "GuiFixture.h"

#include "stats/charts/StampaGrafico.h"
#include "support/testsupport.h"
#include "ui/Chart.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

#include <cctype>
#include <memory>
#include <sstream>

namespace {

using testsupport::OutputOf;

// The window as the chart window leaves it after a calculation: its points in one series.
class FinestraConGrafico : public ui::Form {
public:
    FinestraConGrafico() : ui::Form("frmGrafico") {
        SetClientSize(11076, 8076);
        MSChart1.SetSize(3, 1);
        MSChart1.RowLabels = {"01/05", "02/05", "03/05"};
        MSChart1.SetValue(1, 1, 2);
        MSChart1.SetValue(3, 1, 1);
        MSChart1.SeriesColors = {ui::vbRed};
        Resize = [this] { MSChart1.Move(0, 3900, std::max(1, Width() - 175), std::max(1, Height() - 4350)); };
    }
    ui::Chart MSChart1{*this, "MSChart1", {0, 3900, 11025, 4155}};
};

class StampaGraficoQt : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        ASSERT_FALSE(OutputOf("command -v pdfinfo").empty()) << "poppler-utils is needed (tools/install-deps.sh)";
    }
    testsupport::TempDir dir;
};

TEST_F(StampaGraficoQt, TheChartOnALandscapePageAndTheListing) {
    auto& f = static_cast<FinestraConGrafico&>(ui::app().Adopt(std::make_unique<FinestraConGrafico>()));
    f.Show();
    const int larghezza = f.Width(), altezza = f.Height();
    const auto pdf = dir / "grafico.pdf";
    platform->SetPdfOutput(pdf.string());
    stats::StampaImmagineOrizzontale(f);
    EXPECT_EQ(f.Width(), larghezza);
    EXPECT_EQ(f.Height(), altezza);
    const std::string info = OutputOf("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << "an A4 page lying on its side: " << info;
    // The bars are on the page in their series colour (red, give or take the PDF's rounding).
    const std::string colori = OutputOf("pdftoppm -r 30 -f 1 -l 1 '" + pdf.string() +
                                       "' | tail -c +16 | od -An -tu1 -v -w3 | sort | uniq -c | sort -rn | head -8");
    std::istringstream righe(colori);
    bool rosso = false;
    for (int quanti = 0, r = 0, g = 0, b = 0; righe >> quanti >> r >> g >> b;) rosso = rosso || (r > 240 && g < 16 && b < 16);
    EXPECT_TRUE(rosso) << colori;

    const auto listato = dir / "listato.pdf";
    platform->SetPdfOutput(listato.string());
    stats::ListatoGrafico l;
    l.Titolo = "Quintara - Grafici";
    l.Numeri = "Numeri : 7 ";
    l.Ricerca = "Frequenze Dal 04/01/2005 al 05/03/2005 - Tutte le ruote";
    l.Sorte = "Sono stati ricercati Estratti";
    l.Parola = "Mese ";
    l.Punti = {{"01/05", 2}, {"02/05", 0}, {"03/05", 1}};
    stats::StampaListato(ui::ThePrinter(), 1, l);
    ui::ThePrinter().EndDoc();
    std::string testo;
    for (char c : OutputOf("pdftotext -layout '" + listato.string() + "' -"))
        if (!std::isspace(static_cast<unsigned char>(c)) || (!testo.empty() && testo.back() != ' '))
            testo += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    EXPECT_NE(testo.find("Quintara - Grafici"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Pag. 1"), std::string::npos) << testo;
    EXPECT_NE(testo.find("Mese 01/05 : frequenza 2 Mese 02/05 : frequenza 0"), std::string::npos) << testo;
}

} // namespace
