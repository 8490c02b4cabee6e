/*
 * Fills the sums and distances window with one date's numbers for eleven wheels, then checks its
 * cells, its column and row modes, the charts opened from its labels, the printout and the text
 * report. Most expected values come from the same two filled wheels set up by the fixture, while
 * the other nine stay empty. Printer and save dialogs are answered in advance through the headless
 * platform, which also records the documents and messages. Two further tests fill the summary
 * window and the chart window directly.
 */
#include "archive/Windows.h"
#include "archive/browser/frmDecCadFig.h"
#include "archive/browser/frmGraficoSomme.h"
#include "archive/browser/frmSommeDistanze.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "common/clsIni.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/HeadlessPlatform.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class SommeDistanzeFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        common::ResetContext();
        ui::app().Reset();
        ui::app().SetPlatform(&platform);
        common::ctx().PercorsoApp = dir.path();
        std::filesystem::create_directories(dir / "IniFile");
        common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
        // Riempita copies the wheel names out of the context, so they are loaded before a test can
        // call it.
        common::CaricaNomiRuote();
        archive::RegisterArchiveWindows();
    }
    void TearDown() override {
        ui::app().Reset();
        common::ResetContext();
    }

    // The all-wheels view of one date: Bari holds 45 90 1 89 46, Cagliari 1 89 45 90 10,
    // the other wheels have no numbers.
    archive::frmSommeDistanze& Riempita() {
        auto& f = ui::form<archive::frmSommeDistanze>();
        f.Show(ui::vbModeless);
        std::array<std::string, 11> ruote;
        // NomiRuote is read from index 1, while the array handed to the window starts at 0.
        for (int r = 1; r <= 11; ++r) ruote[static_cast<std::size_t>(r - 1)] = common::ctx().NomiRuote[static_cast<std::size_t>(r)];
        // Rows left at zero stand for wheels without numbers, and their cells show "-".
        std::vector<archive::RigaCinque> righe(11);
        righe[0] = {45, 90, 1, 89, 46};
        righe[1] = {1, 89, 45, 90, 10};
        f.Riempi(ruote, "15/12/2026", righe);
        return f;
    }

    testsupport::TempDir dir;
    ui::HeadlessPlatform platform;
};

TEST_F(SommeDistanzeFinestra, CellsTooltipsAndMarksFollowTheMode) {
    auto& f = Riempita();
    EXPECT_EQ(f.chkColonne.Value(), ui::vbChecked); // no setting: columns
    // Sums above 90 are reduced by 90: 45 + 90 = 135 gives 45.
    EXPECT_EQ(f.lblSomma[1].Caption(), "45");       // 45 + 90
    EXPECT_EQ(f.Label1[1].Caption(), "45");
    EXPECT_EQ(f.lblSomma[1].ToolTipText(), " 45 - 90");
    // Cells run ten to a wheel, in the order 1-2, 1-3, 1-4, 1-5, 2-3, 2-4, 2-5, 3-4, 3-5, 4-5.
    // Pair 3-4 is therefore cell 8 for Bari, and Firenze, the third wheel, starts at cell 21.
    EXPECT_EQ(f.lblSomma[8].Caption(), "90"); // 1 + 89 at pair 3 - 4
    // Distance is taken the short way round the 90 numbers: 89 - 1 = 88 is more than 45, so it
    // becomes 90 - 88 = 2.
    EXPECT_EQ(f.Label1[8].Caption(), "2");
    EXPECT_EQ(f.lblSomma[21].Caption(), "-"); // Firenze has no numbers
    EXPECT_EQ(f.lblSomma[21].ToolTipText(), "");
    EXPECT_EQ(f.lblSomma[21].BackColor(), 12648447u);
    // Columns: pair 1 - 2 sums 45 (Bari) and 90 (Cagliari) differ; pair 3 - 4 of Bari (90)
    // and pair 1 - 2 of Cagliari (90) lie in different columns.
    EXPECT_FALSE(f.lblSomma[8].Font().Bold);
    f.chkRighe.SetValue(ui::vbChecked); // no browser: the window refills itself
    EXPECT_EQ(f.chkColonne.Value(), ui::vbUnchecked);
    EXPECT_EQ(f.lblSomma[8].Caption(), "90");
    // Bari's row: distance 1 at pairs 1 - 5, 2 - 3 and 2 - 4.
    EXPECT_TRUE(f.Label1[4].Font().Bold);
    // Pair 2-3 is 90 and 1, which are neighbours on the circle: 90 - 89 = 1.
    EXPECT_TRUE(f.Label1[5].Font().Bold);
    EXPECT_EQ(f.Label1[5].BackColor(), 0u);
    EXPECT_FALSE(f.Label1[21].Font().Bold); // "-" cells never
    f.Unload();
    // Unload stores the mode, with 0 for rows. The default "x" would come back if the key had not
    // been written.
    EXPECT_EQ(common::LeggiIni("Quintara11", "Settings", "AnalisiSommeDistanze", "x"), "0");
    // Opened again, the window takes its mode from that stored setting instead of the column
    // default.
    EXPECT_EQ(ui::form<archive::frmSommeDistanze>().chkRighe.Value(), ui::vbChecked);
}

TEST_F(SommeDistanzeFinestra, ChartsOfARowAndOfAPairColumn) {
    auto& f = Riempita();
    // A wheel label charts that wheel's ten pairs, while a pair label charts that pair over the
    // eleven wheels. Both clicks refill the same chart window, so g stays valid throughout.
    f.lblRuota[1].Click();
    auto& g = ui::form<archive::frmGraficoSomme>();
    EXPECT_EQ(g.lblDescrizione.Caption(), "Bari - 15/12/2026");
    ASSERT_EQ(g.MSChart1.RowCount(), 10);
    EXPECT_EQ(g.MSChart1.RowLabels[0], "1 - 2");
    EXPECT_EQ(g.MSChart1.Value(3, 1), 44); // pair 1 - 4: 45 + 89 = 134 less 90
    // Pair labels count from 0 and wheel labels from 1.
    f.lblEtichetta[0].Click();
    EXPECT_EQ(g.lblDescrizione.Caption(), "15/12/2026 - Ambo 1 - 2");
    ASSERT_EQ(g.MSChart1.RowCount(), 11);
    EXPECT_EQ(g.MSChart1.RowLabels[10], "NZ");
    g.cmdTipoGrafico.Click();
    // After a click the caption names the kind of chart now shown.
    EXPECT_EQ(g.cmdTipoGrafico.Caption(), "Grafico a linee");
    EXPECT_EQ(g.MSChart1.ChartType, ui::Chart::Line2d);
    g.cmdTipoGrafico.Click();
    EXPECT_EQ(g.cmdTipoGrafico.Caption(), "Grafico a barre");
}

TEST_F(SommeDistanzeFinestra, PrintoutAndReport) {
    auto& f = Riempita();
    // The answer is the number of copies, and 0 means the dialog was cancelled.
    platform.AnswerPrinter(0); // cancelled: nothing, silently
    f.cmdStampa.Click();
    EXPECT_TRUE(platform.Documents().empty());
    EXPECT_TRUE(platform.EventsOf("MsgBox").empty());
    platform.AnswerPrinter(2);
    f.cmdStampa.Click();
    ASSERT_EQ(platform.Documents().size(), 2u); // each copy a job of its own
    const std::string pagina = ui::Dump(platform.Documents()[0]);
    EXPECT_NE(pagina.find("|          | 1-2 | 1-3 |"), std::string::npos);

    const auto file = dir / "SommeDistanze_15_12_2026.txt";
    platform.AnswerSave(file.string());
    f.cmdPrintToFile.Click();
    const std::string testo = testsupport::ReadFile(file);
    EXPECT_NE(testo.find(std::string(26, ' ') + "Quintara - Somme e distanze\r\n"), std::string::npos);
    // Each pair prints its sum and then its distance. For Bari's pair 1-3, 45 and 1 give 46 and
    // 44.
    EXPECT_NE(testo.find("\r\n     Bari      |45 45|46 44|"), std::string::npos);
    const auto fileDialog = platform.EventsOf("ShowSave");
    ASSERT_FALSE(fileDialog.empty());
}

// The printout, the report, the charts and the refill of a mode change come from what the
// window was given and computed, not from its labels.
TEST_F(SommeDistanzeFinestra, OutputsFollowTheFillNotTheLabels) {
    auto& f = Riempita();
    auto& g = ui::form<archive::frmGraficoSomme>();
    int volta = 0;
    // Gathers the print, the report and two charts into one string, so that a single comparison
    // covers them all. Both chart series are included, sums and distances.
    auto uscite = [&] {
        platform.AnswerPrinter(1);
        f.cmdStampa.Click();
        // A new file name for each run keeps the second comparison from reading the first run's
        // report.
        const auto file = dir / ("somme" + std::to_string(++volta) + ".txt");
        platform.AnswerSave(file.string());
        f.cmdPrintToFile.Click();
        std::string tutto = ui::Dump(platform.Documents().back()) + testsupport::ReadFile(file);
        for (auto* clic : {&f.lblRuota[2], &f.lblEtichetta[3]}) {
            clic->Click();
            tutto += g.lblDescrizione.Caption() + "\n";
            for (int r = 1; r <= g.MSChart1.RowCount(); ++r)
                tutto += g.MSChart1.RowLabels[static_cast<std::size_t>(r - 1)] + " " +
                         std::to_string(g.MSChart1.Value(r, 1)) + " " + std::to_string(g.MSChart1.Value(r, 2)) + "\n";
        }
        return tutto;
    };
    const std::string prima = uscite();
    EXPECT_NE(prima.find("\r\n     Cagliari  |90  2|"), std::string::npos) << prima;
    // 110 cells are eleven wheels by ten pairs. The false values differ from the computed ones, so
    // an output that read the labels would change.
    for (int i = 1; i <= 110; ++i) {
        f.lblSomma[i].SetCaption("77");
        f.Label1[i].SetCaption("33");
    }
    for (int r = 1; r <= 11; ++r) f.lblRuota[r].SetCaption("x");
    f.lblDescrizioneRuota.SetCaption("y");
    EXPECT_EQ(uscite(), prima);
    f.chkRighe.SetValue(ui::vbChecked); // no browser: refilled from what it was given
    EXPECT_EQ(f.lblRuota[2].Caption(), common::ctx().NomiRuote[2]);
    EXPECT_EQ(f.lblDescrizioneRuota.Caption(), "15/12/2026");
    EXPECT_EQ(f.lblSomma[11].Caption(), "90");
}

TEST_F(SommeDistanzeFinestra, DecineCadenzeFigureSummary) {
    auto& f = ui::form<archive::frmDecCadFig>();
    std::array<int, 55> numeri{};
    // 55 numbers are eleven wheels by five positions. 90 belongs to decina 8 (81 to 90), cadenza 0
    // and figura 9, and the three blocks of boxes start at 1, 101 and 201.
    numeri[0] = 90;
    f.Riempi(numeri);
    EXPECT_EQ(f.txtEstratto[1].Text(), "8");
    EXPECT_EQ(f.txtEstratto[101].Text(), "0");
    EXPECT_EQ(f.txtEstratto[201].Text(), "9");
    EXPECT_EQ(f.txtEstratto[55].Text(), "-1"); // an empty box
    EXPECT_EQ(f.txtTotale[0].Text(), "-2");    // 8 less ten missing numbers
    // Cadenze and figure columns 2..5 are all 0: they coincide at 0, coloured but never listed.
    EXPECT_EQ(f.txtTotale[6].BackColor(), 0xFFu);
    EXPECT_EQ(f.lblPrevisione.Caption(), "Nessuna previsione");
    EXPECT_EQ(f.lblSigla[0].Caption(), "NZ");
    EXPECT_EQ(f.lblSigla[21].Caption(), "BA");
}

TEST_F(SommeDistanzeFinestra, ChartPrintGivesBackTheWidth) {
    auto& g = ui::form<archive::frmGraficoSomme>();
    g.Show(ui::vbModeless);
    g.Riempi("Bari - Ambo 1 - 2", {{"01/01/20", 45, 0}});
    // The width is noted before printing, because both the window and the chart, which is 175
    // narrower, must come out of it unchanged.
    const int larghezza = g.Width();
    g.cmdStampa.Click(); // no dialog
    EXPECT_EQ(platform.Documents().size(), 1u);
    EXPECT_EQ(g.Width(), larghezza);
    EXPECT_EQ(g.MSChart1.Width(), larghezza - 175);
    EXPECT_EQ(g.MSChart1.Value(1, 2), 0); // a "-" cell has no value
}

} // namespace
