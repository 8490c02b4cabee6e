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

// A command line the runner cannot follow (a script it cannot read, a word it does not know)
// ends with the usage or the reason and status 2, and the program's state goes cleanly. A script
// that is no file to read (missing, a folder) is told before the program starts: nothing else is
// printed, since nothing ran.
TEST(EsempiDocsGuida, ACommandLineItCannotFollowEndsWithItsReason) {
    testsupport::TempDir dir;
    demo::WriteDemoFolder(dir / "demo-home", demo::kDefaultSeed);
    const std::string script = "'" QUINTARA_BINARY_DIR "/tools/quintara-script/quintara-script'";
    const struct {
        std::string argomenti, attesa;
        int esito;
        bool solo = false; // the reason is all it prints
    } casi[] = {
        {"--help", "usage: quintara-script [--home FOLDER] SCRIPT|-", 0},
        {"--home demo-home nessuno.txt", "cannot read nessuno.txt: il file non esiste\n", 2, true},
        {"--home demo-home demo-home", "cannot read demo-home: al suo posto c'è una cartella\n", 2, true},
        {"--home demo-home demo-home/", "cannot read demo-home/: al suo posto c'è una cartella\n", 2, true},
        {"uno.txt due.txt", "usage: quintara-script [--home FOLDER] SCRIPT|-", 2},
    };
    for (const auto& c : casi) {
        const std::string out =
            testsupport::OutputOf("cd '" + dir.path().string() + "' && " + script + " " + c.argomenti + " 2>&1; echo \"exit $?\"");
        if (c.solo) EXPECT_EQ(out, c.attesa + "exit " + std::to_string(c.esito) + "\n") << c.argomenti;
        EXPECT_NE(out.find(c.attesa), std::string::npos) << c.argomenti << ": " << out;
        EXPECT_NE(out.find("exit " + std::to_string(c.esito)), std::string::npos) << c.argomenti << ": " << out;
        EXPECT_EQ(out.find("runtime error"), std::string::npos) << c.argomenti << ": " << out;
    }
    // A pipe in the script's place (a shell's "<(...)", /dev/stdin) is read as its file is.
    EXPECT_EQ(testsupport::OutputOf("cd '" + dir.path().string() + "' && printf 'dump frmMain.cboGioco\\n' | " + script +
                                    " --home demo-home /dev/stdin 2>&1; echo \"exit $?\""),
              "Gioco del lotto\nexit 0\n");
}

// F1 through the runner on the demo folder, which has no help pages of its own, finds the help that is
// installed with it, as the program finds its own: the page of the window, and no notice.
TEST(EsempiDocsGuida, F1ThroughTheRunnerFindsTheInstalledHelp) {
    const auto [out, esito] = Esegui("open frmRitardi\nkey frmRitardi F1\ndump messages\n");
    EXPECT_EQ(esito, 0) << out;
    EXPECT_NE(out.find("/tools/quintara-script/Help/statistiche.html#ritardi\""), std::string::npos) << out;
    EXPECT_EQ(out.find("non è disponibile"), std::string::npos) << out;
}

// A bare name answered to a text-file button's dialog is the file of that name in the folder the
// dialog shows, the program folder, as on the screen; the runner started on a relative folder too,
// as the guide starts it. A second save of that name is asked about, as over any file there.
TEST(EsempiDocsGuida, ABareNameAnsweredToASaveDialogIsSavedInTheFolderTheDialogShows) {
    const auto [out, esito] = Esegui(
        "open frmRitardi\nclick frmRitardi.cmdCalcola\nanswer save prova.txt\nclick frmRitardi.cmdPrintToFile\n"
        "answer save prova.txt\nanswer msgbox no\nclick frmRitardi.cmdPrintToFile\ndump messages\n"
        "dump file prova.txt\n");
    EXPECT_EQ(esito, 0) << out;
    EXPECT_EQ(out.find("Errore inatteso"), std::string::npos) << out;
    EXPECT_NE(out.find("demo-home/prova.txt \xC3\xA8 gi\xC3\xA0 esistente. Sovrascrivi ?"), std::string::npos) << out;
    EXPECT_GT(out.size() - out.rfind("-> 7"), 200u) << "the file holds the list:\n" << out;
}

// The indented blocks of a section of the update guide, one after another.
std::vector<std::string> BlocchiRientrati(const std::string& titolo) {
    std::istringstream pagina(testsupport::ReadFile(fs::path(QUINTARA_SOURCE_DIR) / "docs/update-file.md"));
    std::vector<std::string> blocchi;
    bool sezione = false, rientrato = false;
    for (std::string riga; std::getline(pagina, riga);) {
        if (riga.rfind("## ", 0) == 0) sezione = riga == titolo;
        const bool qui = sezione && riga.rfind("    ", 0) == 0;
        if (qui && !rientrato) blocchi.emplace_back();
        if (qui) blocchi.back() += riga.substr(4) + "\n";
        rientrato = qui;
    }
    return blocchi;
}

// The update guide's Lotto examples as they stand, the tab-separated line and the CSV with its
// heading: each, saved as the history its command line names and converted by it, ends the
// archive with the draw of its date and the five numbers on Bari.
TEST(EsempiDocsAggiornamento, TheLottoHistoryLinesConvertAsThePageReadsThem) {
    const auto blocchi = BlocchiRientrati("## Loading real Lotto draws");
    ASSERT_GE(blocchi.size(), 3u) << "the section shows two history layouts and the commands that convert them";
    std::string comando = blocchi[2].substr(0, blocchi[2].find('\n'));
    ASSERT_EQ(comando.rfind("build/release/", 0), 0u) << comando;
    comando = "'" QUINTARA_BINARY_DIR "/" + comando.substr(14, comando.find(' ') - 14) + "'" +
              comando.substr(comando.find(' '));
    const auto inizia = comando.find("--inizia ");
    ASSERT_NE(inizia, std::string::npos) << comando;
    const std::string cartella = comando.substr(inizia + 9, comando.find(' ', inizia + 9) - inizia - 9);
    for (const std::string& storico : {blocchi[0], blocchi[1]}) {
        SCOPED_TRACE(storico);
        testsupport::TempDir dir;
        testsupport::WriteFile(dir / "lotto-history.csv", storico);
        const std::string out =
            testsupport::OutputOf("cd '" + dir.path().string() + "' && " + comando + " 2>&1; echo \"exit $?\"");
        ASSERT_NE(out.find("exit 0"), std::string::npos) << out;

        // The last line's fields: the date first, the wheel, then the five numbers.
        std::string riga = storico.substr(0, storico.size() - 1);
        riga = riga.substr(riga.rfind('\n') + 1);
        std::vector<std::string> campi;
        std::string campo;
        for (const char c : riga + ",") {
            if (c == ',' || c == '\t') campi.push_back(campo), campo.clear();
            else campo += c;
        }
        ASSERT_GE(campi.size(), 7u) << riga;
        const std::string data = campi[0][4] == '/' ? campi[0].substr(8, 2) + campi[0].substr(5, 2) + campi[0].substr(0, 4)
                                                    : campi[0].substr(0, 2) + campi[0].substr(3, 2) + campi[0].substr(6, 4);
        EXPECT_TRUE(campi[campi.size() - 6] == "BA" || campi[campi.size() - 6] == "Bari") << riga;
        const std::string archivio = testsupport::ReadFile(dir / cartella / "Archivi/Estrazioni.ind");
        ASSERT_GE(archivio.size(), 66u);
        const std::string ultima = archivio.substr(archivio.size() - 66);
        EXPECT_EQ(ultima.substr(3, 8), data);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(static_cast<unsigned char>(ultima[11 + i]), std::stoi(campi[campi.size() - 5 + i])) << "number " << i + 1;
    }
}

// The update guide's SuperEnalotto example as it stands: its history line, converted by its
// command line (the binaries of this build standing for build/release) into the folder it starts,
// gives the draw whose fields the page names, after empty draws that put 04/01/1947 on record 3966.
TEST(EsempiDocsAggiornamento, TheSuperEnalottoHistoryLineConvertsAsThePageReadsIt) {
    const auto blocchi = BlocchiRientrati("## Loading real SuperEnalotto draws");
    ASSERT_GE(blocchi.size(), 2u) << "the section shows a history line and the command that converts it";
    const std::string storico = blocchi[0];
    std::string comando = blocchi[1].substr(0, blocchi[1].find('\n'));
    ASSERT_EQ(comando.rfind("build/release/", 0), 0u) << comando;
    comando = "'" QUINTARA_BINARY_DIR "/" + comando.substr(14, comando.find(' ') - 14) + "'" +
              comando.substr(comando.find(' '));
    std::istringstream parole(comando);
    std::string file, cartella; // the history, and the program folder --inizia starts
    for (std::string p, prima; parole >> p; prima = p) {
        if (p.size() > 4 && p.substr(p.size() - 4) == ".csv") file = p;
        if (prima == "--inizia") cartella = p;
    }
    ASSERT_FALSE(file.empty()) << comando;
    ASSERT_FALSE(cartella.empty()) << comando;

    testsupport::TempDir dir;
    testsupport::WriteFile(dir / file, storico);
    const std::string out =
        testsupport::OutputOf("cd '" + dir.path().string() + "' && " + comando + " 2>&1; echo \"exit $?\"");
    ASSERT_NE(out.find("exit 0"), std::string::npos) << out;

    // Six numbers, jolly, superstar, the draw's number within its year, day, month and year.
    std::vector<int> campi;
    std::istringstream riga(storico);
    for (std::string c; std::getline(riga, c, ',');) campi.push_back(std::stoi(c));
    ASSERT_EQ(campi.size(), 12u) << storico;
    const std::string archivio = testsupport::ReadFile(dir / cartella / "Archivi/SuperEnalotto.ind");
    ASSERT_GE(archivio.size(), 3966u * 20u);
    const std::string ultima = archivio.substr(archivio.size() - 20);
    char data[9];
    std::snprintf(data, sizeof data, "%02d%02d%04d", campi[9], campi[10], campi[11]);
    EXPECT_EQ(static_cast<unsigned char>(ultima[0]), campi[8]) << "the draw's number within its year";
    EXPECT_EQ(ultima.substr(1, 8), data);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(static_cast<unsigned char>(ultima[static_cast<std::size_t>(9 + i)]),
                  campi[static_cast<std::size_t>(i)])
            << "field " << i + 1 << " (six numbers, jolly, superstar)";
    EXPECT_EQ(archivio.substr(3965 * 20 + 1, 8), "04011947");
}

} // namespace
