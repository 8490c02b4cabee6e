// The tips installed beside the program show in a program folder that has none of its own.
#include "ArchiviProva.h"

#include "quintara-demo/demo_folder.h"
#include "shell/frmTip.h"
#include "ui/App.h"

#include <gtest/gtest.h>

namespace {

class SuggerimentiInstallati : public prova::Cartella {};

TEST_F(SuggerimentiInstallati, AFolderWithoutTipsShowsThoseBesideTheProgram) {
    std::error_code ec;
    const auto programma = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    ASSERT_FALSE(ec);
    testsupport::WriteFile(programma / "Dati/TIPOFDAY.TXT", demo::TipsFile());
    ASSERT_FALSE(std::filesystem::exists(dir / "Dati/TIPOFDAY.TXT"));
    const std::string tip = ui::form<shell::frmTip>().lblTipText.Caption();
    EXPECT_FALSE(tip.empty());
    EXPECT_NE(demo::TipsFile().find(tip + "\n"), std::string::npos) << tip;
}

} // namespace
