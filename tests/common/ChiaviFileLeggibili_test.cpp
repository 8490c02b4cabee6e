// The settings keys that name a user's files are the ones a user edits by hand: the README
// names every one the program reads, so a new one cannot go unsaid.
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

TEST(ChiaviFile, TheReadmeNamesEveryKeyThatNamesAFile) {
    const std::filesystem::path sorgenti = QUINTARA_SOURCE_DIR;
    const std::string readme = testsupport::ReadFile(sorgenti / "README.md");
    // The bet and verification lists ("File_Bollette", "File_Verifica", ...) and the
    // formations files ("FileFormazioniQuarnelNew").
    const std::regex chiave(R"re("(File_[A-Za-z0-9]+|FileFormazioni[A-Za-z0-9]+)")re");
    std::set<std::string> chiavi;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(sorgenti / "src")) {
        if (voce.path().extension() != ".cpp" && voce.path().extension() != ".h") continue;
        const std::string testo = testsupport::ReadFile(voce.path());
        if (testo.find("\"File") == std::string::npos) continue;
        for (std::sregex_iterator m(testo.begin(), testo.end(), chiave), fine; m != fine; ++m) chiavi.insert((*m)[1]);
    }
    ASSERT_GE(chiavi.size(), 7u) << "the keys are found in the sources";
    for (const std::string& c : chiavi) EXPECT_NE(readme.find("`" + c + "`"), std::string::npos) << c;
}

} // namespace
