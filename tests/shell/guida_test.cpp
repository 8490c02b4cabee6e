// The help that goes with the program: Aiuto › Sommario and the help buttons of analysis
// windows open the program's own pages, each window its section.
#include "Programma.h"

#include <filesystem>
#include <regex>

using namespace prova;

namespace {

class Guida : public Programma {
protected:
    void SetUp() override {
        Programma::SetUp();
        // The program folder carries the pages shipped with the program.
        std::filesystem::copy(std::filesystem::path(QUINTARA_SOURCE_DIR) / "src/app/Help", dir / "Help",
                              std::filesystem::copy_options::recursive);
        ASSERT_EQ(Avvia(), 0);
        Esegui("close frmTip\ndump messages");
        Messaggi();
    }
    // The page a help call showed: the last field of its line in "dump messages".
    std::string Pagina(const std::string& righe) {
        const std::string out = Esegui(righe + "\ndump messages");
        std::smatch m;
        static const std::regex help(R"(Help "[^"]*" "\d+" "([^"]*)\")");
        EXPECT_TRUE(std::regex_search(out, m, help)) << out;
        EXPECT_EQ(out.find("MsgBox"), std::string::npos) << out;
        return m.empty() ? "" : std::filesystem::relative(m[1].str(), dir.path()).string();
    }
};

TEST_F(Guida, TheContentsAndEveryAnalysisWindowsTopicOpenAPageOfOurs) {
    struct Caso {
        std::string righe, pagina;
    } casi[] = {
        {"menu frmMain.mnuHelpContents", "Help/index.html"},
        {"menu frmMain.mnuHelpSearchForHelpOn", "Help/index.html"},
        {"open frmRitardi\nclick frmRitardi.cmdHelp", "Help/statistiche.html#ritardi"},
        {"open frmFrequenze\nclick frmFrequenze.cmdHelp", "Help/statistiche.html#frequenze"},
        {"open frmPrevisioneAmbate\nclick frmPrevisioneAmbate.cmdHelp", "Help/previsioni.html#ambate"},
        {"open frmAmbataRitardi\nclick frmAmbataRitardi.cmdHelp", "Help/ambata.html#ritardi"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(Pagina(c.righe), c.pagina) << c.righe;
        const std::string html = testsupport::ReadFile(dir / c.pagina.substr(0, c.pagina.find('#')));
        EXPECT_NE(html.find("<title>Guida di Quintara"), std::string::npos) << c.pagina;
    }
}

} // namespace
