// The tips installed beside the program show in a program folder that has none of its own, and
// the notice that the draws are invented opens them only on the demo's own archive.
#include "ArchiviProva.h"

#include "common/ArchivioDimostrativo.h"
#include "common/ArchivioLotto.h"
#include "quintara-converti/converti.h"
#include "quintara-demo/demo_folder.h"
#include "shell/frmTip.h"
#include "ui/App.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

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

class PrimoSuggerimento : public prova::Cartella {
protected:
    // The tips as the first start of the folder shows them: the first, then each "Successivo"
    // until they come round.
    std::vector<std::string> Suggerimenti() {
        if (ui::Form* aperta = ui::app().FindLoaded("frmTip")) aperta->Unload();
        auto& tip = ui::form<shell::frmTip>();
        std::vector<std::string> visti{tip.lblTipText.Caption()};
        for (int i = 0; i < 100; ++i) {
            Esegui("click frmTip.cmdNextTip");
            if (tip.lblTipText.Caption() == visti.front()) break;
            visti.push_back(tip.lblTipText.Caption());
        }
        return visti;
    }
    static std::string PrimoDelFile() {
        const std::string tips = demo::TipsFile();
        return tips.substr(0, tips.find_first_of("\r\n"));
    }
    static bool DiceInventate(const std::vector<std::string>& visti) {
        return std::find(visti.begin(), visti.end(), common::AvvisoDimostrativo) != visti.end();
    }
};

TEST_F(PrimoSuggerimento, SaysTheDrawsAreInventedOnlyOnTheDemosOwnArchive) {
    demo::WriteDemoFolder(dir.path(), demo::kDefaultSeed);
    common::ApriArchivi();
    auto visti = Suggerimenti();
    ASSERT_GE(visti.size(), 2u);
    EXPECT_EQ(visti[0], common::AvvisoDimostrativo);
    EXPECT_EQ(visti[1], PrimoDelFile());

    // Real draws in place of the demo's: its Lotto archive taken away, as the converter starts
    // only a folder without one, and the rest of the folder stays.
    std::filesystem::remove(dir / "Archivi/Estrazioni.ind");
    testsupport::WriteFile(dir / "storico.txt", "2005/04/30\tBA\t1\t2\t3\t4\t5\n");
    std::ostringstream out, err;
    ASSERT_EQ(
        converti::RunConverti(
            {(dir / "storico.txt").string(), (dir / "agg.bin").string(), "--inizia", dir.path().string()}, out, err),
        0)
        << err.str();
    common::ApriArchivi();
    visti = Suggerimenti();
    EXPECT_EQ(visti[0], PrimoDelFile());
    EXPECT_FALSE(DiceInventate(visti));

    // A tips file an older demo wrote, its first line the notice (as it reads now, or as it read
    // before): on real draws it is no tip.
    const auto precedente = [](const std::vector<std::string>& v) {
        return std::count(v.begin(), v.end(), common::AvvisoDimostrativoPrecedente);
    };
    testsupport::WriteFile(dir / "Dati/TIPOFDAY.TXT", std::string(common::AvvisoDimostrativo) + "\r\n" +
                                                          common::AvvisoDimostrativoPrecedente + "\r\n" + demo::TipsFile());
    visti = Suggerimenti();
    EXPECT_EQ(visti[0], PrimoDelFile());
    EXPECT_FALSE(DiceInventate(visti));
    EXPECT_EQ(precedente(visti), 0);

    // The demo's draws restored from its backup are the demo's again.
    std::filesystem::copy_file(dir / "Backup/Estrazioni.ind", dir / "Archivi/Estrazioni.ind",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(dir / "Backup/anni.ind", dir / "Archivi/anni.ind",
                               std::filesystem::copy_options::overwrite_existing);
    common::ApriArchivi();
    visti = Suggerimenti();
    EXPECT_EQ(visti[0], common::AvvisoDimostrativo);
    EXPECT_EQ(std::count(visti.begin(), visti.end(), common::AvvisoDimostrativo), 1);
    EXPECT_EQ(precedente(visti), 0);
}

// A folder the demo never wrote has no mark: its first tip is the file's own.
TEST_F(PrimoSuggerimento, AFolderWithoutTheMarkStartsWithTheFilesFirstTip) {
    Lotto({prova::Estrazione("07/01/1871", {{1, 2, 3, 4, 5}}, 1)});
    testsupport::WriteFile(dir / "Dati/TIPOFDAY.TXT", demo::TipsFile());
    const auto visti = Suggerimenti();
    EXPECT_EQ(visti[0], PrimoDelFile());
    EXPECT_FALSE(DiceInventate(visti));
}

} // namespace
