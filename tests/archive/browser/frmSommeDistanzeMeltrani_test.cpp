/*
 * Drives the isotopic distance window on a headless platform, against an archive of forty made-up
 * draws in a temporary folder. The fixture rebuilds the shared context and the shared application
 * object for each test, writes the archive file, then opens it and registers the windows. The test
 * is one continuous session: each click starts from the page the click before it left, so its
 * steps can't be reordered.
 */
#include "archive/Windows.h"
#include "archive/browser/frmSommeDistanzeMeltrani.h"
#include "common/ArchivioLotto.h"
#include "common/Context.h"
#include "support/testsupport.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/HeadlessPlatform.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// Forty draws, Bari i, i+1, 40+i, 41+i, 90-i... (plain distance 1 at pairs 1-2 and 3-4),
// on days 1..28 of January and February 2020.
std::string ArchivioIsotopi(int conta) {
    std::string bytes;
    for (int d = 1; d <= conta; ++d) {
        common::RecordEstrazione r{};
        r.NumeroAnno = static_cast<std::uint8_t>(d);
        char data[16];
        std::snprintf(data, sizeof data, "%02d%02d2020", (d - 1) % 28 + 1, (d - 1) / 28 + 1);
        // Only the eight digits are copied, without the terminating zero that snprintf adds. Draw
        // 29 gives 01022020: 28 % 28 + 1 is day 1 and 28 / 28 + 1 is month 2.
        std::memcpy(r.Data, data, 8);
        const int n[5] = {d, d + 1, 40 + d % 30, 41 + d % 30, 90 - d};
        for (int p = 0; p < 5; ++p) r.Ruote[0][p] = static_cast<std::uint8_t>(n[p]);
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

class IsotopiFinestra : public ::testing::Test {
protected:
    void SetUp() override {
        common::ResetContext();
        ui::app().Reset();
        ui::app().SetPlatform(&platform);
        common::ctx().PercorsoApp = dir.path();
        std::filesystem::create_directories(dir / "Archivi");
        std::filesystem::create_directories(dir / "IniFile");
        common::ctx().IniApp.FileName((dir / "IniFile/Quintara11.ini").string());
        // The archive file has to be in place before ApriArchivi opens it.
        testsupport::WriteFile(dir / "Archivi/Estrazioni.ind", ArchivioIsotopi(40));
        common::ApriArchivi();
        archive::RegisterArchiveWindows();
    }
    void TearDown() override {
        // The application holds a pointer to platform, so it is reset while that member still
        // exists.
        ui::app().Reset();
        common::ResetContext();
    }
    testsupport::TempDir dir;
    ui::HeadlessPlatform platform;
};

TEST_F(IsotopiFinestra, OpensAtTheBrowsedDrawAndClampsItsSteps) {
    common::ctx().EstrazioneTrovata = 12; // below 30: the first thirty draws
    auto& f = ui::form<archive::frmSommeDistanzeMeltrani>();
    f.Show(ui::vbModeless);
    EXPECT_EQ(f.lblData[1].Caption(), ""); // nothing before a wheel is chosen
    f.chkRuota[1].SetValue(ui::vbChecked);
    EXPECT_EQ(f.lblTotaleEstrazioni.Caption(), "30");
    EXPECT_EQ(f.lblData[1].Caption(), "01/01/2020");
    EXPECT_EQ(f.txtEstratto[1].Text(), "1");
    EXPECT_EQ(f.txtEstratto[1].BackColor(), 16777152u); // no comparison yet
    f.cmdDistanzeUguali.Click();
    EXPECT_EQ(f.lblDescrizione.Caption(), "Distanze uguali isotope");
    EXPECT_EQ(f.txtEstratto[1].BackColor(), 0u); // rows 1 and 2, pair 1-2: colour 0
    // Boxes run five to a row, so 6 is the first number of row 2.
    EXPECT_EQ(f.txtEstratto[6].ForeColor(), 65535u);
    EXPECT_EQ(f.txtEstratto[3].BackColor(), 255u); // pair 3-4: colour 1
    f.cmdFastSucc.Click(); // step 30 from 30 stops at the last draw
    EXPECT_EQ(f.EstrazioneCorrente, 40);
    EXPECT_EQ(f.lblData[30].Caption(), "12/02/2020");
    // 40 less 30 would be 10, but a page holds thirty draws, so the step stops at 30.
    f.cmdFastPrec.Click();
    EXPECT_EQ(f.EstrazioneCorrente, 30);
    f.cmdSuccessiva.Click();
    EXPECT_EQ(f.lblTotaleEstrazioni.Caption(), "31");
}

} // namespace
