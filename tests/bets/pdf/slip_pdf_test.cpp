// The Lotto test slip written by the Qt backend into a PDF file: the file opens, has one
// page of the slip's size, and carries the dots where the boxes are.
#include "bets/Windows.h"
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

namespace {

std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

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
        ASSERT_FALSE(Output("command -v pdfinfo").empty()) << "poppler-utils is needed (tools/install-deps.sh)";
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
    std::string info = Output("pdfinfo '" + pdf.string() + "' 2>&1");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    EXPECT_NE(info.find("284 x 581 pts"), std::string::npos) << info; // 5670 x 11622 twips, to the point

    // At 72 dpi a point is 20 twips; number 1 sits at (281, 1467), number 2 at (674, 1467),
    // counted from the printable area's corner as on a printer (the calibration of the slip
    // takes the printer's strip into its margins).
    const double o = gui::OrigineStampa;
    Output("pdftoppm -r 72 -gray '" + pdf.string() + "' '" + (dir / "pagina").string() + "'");
    std::filesystem::path pgm;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().extension() == ".pgm") pgm = e.path();
    ASSERT_FALSE(pgm.empty());
    Grigio g = LeggiPgm(pgm);
    EXPECT_LT(g.At((o + 281) / 20.0, (o + 1467) / 20.0), 100) << "a black dot on number 1";
    EXPECT_LT(g.At((o + 674) / 20.0, (o + 1467) / 20.0), 100) << "and on number 2";
    EXPECT_GT(g.At(o / 20.0 + (281 + 674) / 40.0, (o + 1467) / 20.0), 200) << "white between them";
}

} // namespace
