// The examples of the guides in docs/ run as a reader copies them: each scenario block of a page
// goes to quintara-script on a fresh demo folder, as the page's own command line runs it, and it
// must print the output block the page shows under it. The blocks are read from the pages, so
// a page and its example cannot drift apart.
#include "quintara-demo/demo_folder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Blocco {
    std::string pagina;
    int riga = 0;         // where the scenario block opens on the page
    std::string scenario; // its lines
    std::string uscita;   // the output block under it; "" when the page shows none
    bool conUscita = false;
};

void PrintTo(const Blocco& b, std::ostream* os) { *os << b.pagina << ":" << b.riga; }

// The ```scenario blocks of the pages, each with the ```output block that follows it.
std::vector<Blocco> Blocchi() {
    std::vector<Blocco> blocchi;
    for (const auto& voce : fs::directory_iterator(fs::path(QUINTARA_SOURCE_DIR) / "docs")) {
        if (voce.path().extension() != ".md") continue;
        std::istringstream righe(testsupport::ReadFile(voce.path()));
        std::string riga, tipo, testo;
        int n = 0, apertura = 0;
        bool dentro = false;
        while (std::getline(righe, riga)) {
            ++n;
            if (!dentro && riga.rfind("```", 0) == 0) {
                dentro = true;
                tipo = riga.substr(3);
                testo.clear();
                apertura = n;
            } else if (dentro && riga == "```") {
                dentro = false;
                if (tipo == "scenario") {
                    blocchi.push_back({voce.path().filename().string(), apertura, testo, "", false});
                } else if (tipo == "output" && !blocchi.empty() && !blocchi.back().conUscita &&
                           blocchi.back().pagina == voce.path().filename().string()) {
                    blocchi.back().uscita = testo;
                    blocchi.back().conUscita = true;
                }
            } else if (dentro) {
                testo += riga + "\n";
            }
        }
    }
    return blocchi;
}

// What the runner prints for the script on a fresh demo folder, run as the guide shows
// ("quintara-script --home demo-home scenario.txt"), and its exit status.
std::pair<std::string, int> Esegui(const std::string& scenario) {
    testsupport::TempDir dir;
    demo::WriteDemoFolder(dir / "demo-home", demo::kDefaultSeed);
    testsupport::WriteFile(dir / "scenario.txt", scenario);
    std::string out = testsupport::OutputOf("cd '" + dir.path().string() +
                                            "' && '" QUINTARA_BINARY_DIR
                                            "/tools/quintara-script/quintara-script' --home demo-home scenario.txt; "
                                            "echo \"exit $?\"");
    const auto fine = out.rfind("exit ");
    if (fine == std::string::npos) return {out, -1};
    return {out.substr(0, fine), std::stoi(out.substr(fine + 5))};
}

class EsempiDocs : public ::testing::TestWithParam<Blocco> {};

TEST_P(EsempiDocs, RunsAsThePageShows) {
    const Blocco& b = GetParam();
    SCOPED_TRACE(b.pagina + ":" + std::to_string(b.riga));
    ASSERT_TRUE(b.conUscita) << "a scenario without the output block that shows what it prints";
    const auto [out, esito] = Esegui(b.scenario);
    EXPECT_EQ(out, b.uscita);
    EXPECT_EQ(esito, 0) << out;
}

INSTANTIATE_TEST_SUITE_P(Guide, EsempiDocs, ::testing::ValuesIn(Blocchi()),
                         [](const ::testing::TestParamInfo<Blocco>& info) {
                             std::string nome = info.param.pagina + "_" + std::to_string(info.param.riga);
                             for (char& c : nome)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return nome;
                         });

// The scripting guide shows its example as a scenario block: were it turned back into text
// that no test runs, the parametrised test above would quietly lose it.
TEST(EsempiDocsPagine, TheScriptingGuidesExampleIsABlockThatRuns) {
    bool trovato = false;
    for (const Blocco& b : Blocchi()) trovato = trovato || b.pagina == "scripting.md";
    EXPECT_TRUE(trovato);
}

// F1 through the runner on the demo folder, which has no help pages of its own, finds the help that is
// installed with it, as the program finds its own: the page of the window, and no notice.
TEST(EsempiDocsGuida, F1ThroughTheRunnerFindsTheInstalledHelp) {
    const auto [out, esito] = Esegui("open frmRitardi\nkey frmRitardi F1\ndump messages\n");
    EXPECT_EQ(esito, 0) << out;
    EXPECT_NE(out.find("/tools/quintara-script/Help/statistiche.html#ritardi\""), std::string::npos) << out;
    EXPECT_EQ(out.find("non è disponibile"), std::string::npos) << out;
}

} // namespace
