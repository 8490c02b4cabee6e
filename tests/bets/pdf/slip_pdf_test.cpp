// The Lotto test slip written by the Qt backend into a PDF file: the file opens, has one
// page of the slip's size, and carries the dots where the boxes are.
#include "bets/Windows.h"
#include "bets/slips/CalibrazioneSchedina.h"
#include "bets/slips/frmProvaStampaC.h"
#include "common/Context.h"
#include "gui/DocumentPrinter.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/HeadlessPlatform.h"
#include "ui/Platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <variant>

namespace {

// A grey image read from a binary PGM file.
struct Grigio {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    int At(double x, double y) const { return px[static_cast<std::size_t>(int(y) * w + int(x))]; }
};

Grigio LeggiPgm(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int max = 0;
    Grigio g;
    in >> magic >> g.w >> g.h >> max;
    in.get();
    g.px.resize(static_cast<std::size_t>(g.w * g.h));
    in.read(reinterpret_cast<char*>(g.px.data()), static_cast<std::streamsize>(g.px.size()));
    return g;
}

class SchedinaPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ui::app().Reset();
        ui::app().SetPlatform(&platform);
        ASSERT_FALSE(testsupport::OutputOf("command -v pdfinfo").empty()) << "poppler-utils is needed (tools/install-deps.sh)";
        common::ResetContext();
        common::ctx().PercorsoApp = dir.path();
        std::filesystem::create_directories(dir / "IniFile");
        common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
        ui::ThePrinter().KillDoc();
        printerStart = ui::ThePrinter().SaveSettings();
        bets::RegisterBetsWindows();
    }
    void TearDown() override {
        ui::ThePrinter().RestoreSettings(printerStart);
        ui::app().Reset();
        common::ResetContext();
    }
    ui::HeadlessPlatform platform;
    testsupport::TempDir dir;
    ui::PrinterSettings printerStart;
};

TEST_F(SchedinaPdf, TheLottoTestSlipOpensWithItsDots) {
    const auto pdf = dir / "schedina.pdf";
    auto& f = ui::form<bets::frmProvaStampaC>();
    f.Show();
    f.cmdProva.UserClick();
    ASSERT_EQ(platform.Documents().size(), 1u);
    gui::WritePdf(platform.Documents()[0], pdf.string());

    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::string info = testsupport::OutputOf("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("284 x 581 pts"), std::string::npos) << info; // 5670 x 11622 twips, to the point

    // At 72 dpi a point is 20 twips; number 1 sits at (281, 1467), number 2 at (674, 1467),
    // counted from the printable area's corner as on a printer (the calibration of the slip
    // takes the printer's strip into its margins).
    const double o = gui::OrigineStampa;
    testsupport::OutputOf("pdftoppm -r 72 -gray '" + pdf.string() + "' '" + (dir / "pagina").string() + "'");
    std::filesystem::path pgm;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().extension() == ".pgm") pgm = e.path();
    ASSERT_FALSE(pgm.empty());
    Grigio g = LeggiPgm(pgm);
    EXPECT_LT(g.At((o + 281) / 20.0, (o + 1467) / 20.0), 100) << "a black dot on number 1";
    EXPECT_LT(g.At((o + 674) / 20.0, (o + 1467) / 20.0), 100) << "and on number 2";
    EXPECT_GT(g.At(o / 20.0 + (281 + 674) / 40.0, (o + 1467) / 20.0), 200) << "white between them";
}

// Each slip drawn in its calibration window shows every dot where the printer marks the sheet:
// the printed position from the printable area's corner plus the printer's strip at the left
// and upper edges, on the desktop printer (and in its PDF) as on the headless one.
TEST_F(SchedinaPdf, TheSlipPrintedLandsWhereItsCalibrationWindowShowsIt) {
    struct Stampante {
        const char* nome;
        ui::PrinterDevice dispositivo;
    };
    const Stampante stampanti[] = {{"desktop 600 dpi", gui::DispositivoStampa({"PDF", 600})},
                                   {"desktop 1200 dpi", gui::DispositivoStampa({"PDF", 1200})},
                                   {"headless", ui::PrinterDevice{}}};
    const ui::PrinterDevice prima = ui::ThePrinter().Device();
    for (const Stampante& st : stampanti) {
        ui::ThePrinter().SetDevice(st.dispositivo);
        const double pixel = 1440.0 / st.dispositivo.Dpi;
        const double striscia[2] = {st.dispositivo.PhysicalOffsetX * pixel, st.dispositivo.PhysicalOffsetY * pixel};
        for (const char* nome :
             {"frmProvaStampaC", "frmProvaStampaD", "frmProvaStampaE", "frmProvaStampaF", "frmProvaStampaG"}) {
            SCOPED_TRACE(std::string(st.nome) + " " + nome);
            auto& f = dynamic_cast<bets::CalibrazioneSchedina&>(ui::app().OpenForm(nome));
            f.Show();
            // The preview: the slip's outline, then a box centred on each dot, in the order printed.
            std::vector<ui::BoxOp> caselle;
            for (const auto& op : f.picSchedina.Ops())
                if (const auto* b = std::get_if<ui::BoxOp>(&op)) caselle.push_back(*b);
            ASSERT_GT(caselle.size(), 1u);
            const std::size_t stampati = platform.Documents().size();
            f.FindControl("cmdProva")->UserClick();
            ASSERT_EQ(platform.Documents().size(), stampati + 1);
            const ui::PrintPage& pagina = platform.Documents().back().Pages.at(0);
            std::vector<ui::PSetOp> punti;
            for (const auto& op : pagina.Ops)
                if (const auto* p = std::get_if<ui::PSetOp>(&op)) punti.push_back(*p);
            ASSERT_EQ(punti.size() + 1, caselle.size());
            // The slip as it lies in the hand: layout F is printed turned on a portrait page.
            const bool girata = std::string(nome) == "frmProvaStampaF";
            const ui::BoxOp& foglio = caselle[0];
            const double lato = girata ? pagina.Height : pagina.Width;
            const double scala = (foglio.X2 - foglio.X1) / lato;
            for (std::size_t i = 0; i < punti.size(); ++i) {
                const double x = punti[i].X + striscia[0], y = punti[i].Y + striscia[1]; // on the sheet
                const double vistaX = girata ? y : x, vistaY = girata ? pagina.Width - x : y;
                const ui::BoxOp& b = caselle[i + 1];
                ASSERT_NEAR((b.X1 + b.X2) / 2, foglio.X1 + vistaX * scala, 1.0) << "dot " << i;
                ASSERT_NEAR((b.Y1 + b.Y2) / 2, foglio.Y1 + vistaY * scala, 1.0) << "dot " << i;
            }
            f.Unload();
        }
    }
    ui::ThePrinter().SetDevice(prima);

    // On the sheet of the PDF the desktop printer writes, the first dot of layout G (number 1)
    // lies where the window shows it.
    ui::ThePrinter().SetDevice(gui::DispositivoStampa({"PDF", 600}));
    auto& g = dynamic_cast<bets::CalibrazioneSchedina&>(ui::app().OpenForm("frmProvaStampaG"));
    g.Show();
    std::vector<ui::BoxOp> caselle;
    for (const auto& op : g.picSchedina.Ops())
        if (const auto* b = std::get_if<ui::BoxOp>(&op)) caselle.push_back(*b);
    const std::size_t stampati = platform.Documents().size();
    g.FindControl("cmdProva")->UserClick();
    ui::ThePrinter().SetDevice(prima);
    ASSERT_EQ(platform.Documents().size(), stampati + 1);
    ASSERT_GT(caselle.size(), 2u);
    const ui::PrintPage& pagina = platform.Documents().back().Pages.at(0);
    const double scala = (caselle[0].X2 - caselle[0].X1) / pagina.Width;
    const double uno[2] = {((caselle[1].X1 + caselle[1].X2) / 2 - caselle[0].X1) / scala,
                           ((caselle[1].Y1 + caselle[1].Y2) / 2 - caselle[0].Y1) / scala};
    const auto pdf = dir / "schedina-g.pdf";
    gui::WritePdf(platform.Documents().back(), pdf.string());
    testsupport::OutputOf("pdftoppm -r 72 -gray '" + pdf.string() + "' '" + (dir / "g").string() + "'");
    std::filesystem::path pgm;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().extension() == ".pgm" && e.path().filename().string().starts_with("g")) pgm = e.path();
    ASSERT_FALSE(pgm.empty());
    const Grigio foglio = LeggiPgm(pgm);
    EXPECT_LT(foglio.At(uno[0] / 20.0, uno[1] / 20.0), 100) << "a black dot where the window shows number 1";
    EXPECT_GT(foglio.At(uno[0] / 20.0 - 12, uno[1] / 20.0 - 12), 200) << "and white a sixth of an inch before it";
}

} // namespace
