// A file the user saves outside the program's folders, killed with SIGKILL between its
// temporary and the rename: the next start removes the temporary it noted beside the user's
// file, and nothing else there; the user's file stays as it was.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "common/FileAtomico.h"
#include "script/Runner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Feeds the lines to the runner as one script and turns its return code into a bool, true for 0.
// What the script prints goes into a local stream and is dropped.
bool EseguiRighe(script::Runner& runner, const std::string& righe) {
    std::istringstream in(righe);
    std::ostringstream out;
    return runner.Run(in, out) == 0;
}

// Returns the bare names as a set, so the folder can be compared as a whole whatever order the
// directory is read in. A file too many shows up as plainly as one missing.
std::set<std::string> NomiFuori(const fs::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella)) nomi.insert(voce.path().filename().string());
    return nomi;
}

// The user's folder: the kill comes at the write whose temporary lies there, not at the
// settings written on the way.
fs::path cartellaUtente;
// Called at the steps of a file write, whose name it ignores: it looks at the folder instead and
// kills the process at the first step that finds a temporary of Kestrel.txt there. SIGKILL can't
// be caught, so no destructor or cleanup gets to remove that temporary.
void UccidiPrimaDelNome(std::string_view) {
    for (const auto& voce : fs::directory_iterator(cartellaUtente))
        if (voce.path().filename().string().rfind(".Kestrel.txt.tmp-", 0) == 0) ::raise(SIGKILL);
}

TEST(TemporaneiFuori, AKillBeforeTheRenameOfAUsersFileLeavesNothingBesideItAfterTheStart) {
    testsupport::TempDir cartella, fuori;
    const auto archivio = prova::ArchivioCasuale(900, "03/01/2017", 5);
    testsupport::WriteFile(cartella / "Archivi/Estrazioni.ind", prova::Bytes(archivio));
    testsupport::WriteFile(cartella / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(archivio)));
    const std::vector<common::RecordSuperEnalotto> super{prova::Super("02/02/2024", {1, 21, 30, 40, 50, 60}, 70, 80, 1)};
    testsupport::WriteFile(cartella / "Archivi/SuperEnalotto.ind", prova::Bytes(super));
    testsupport::WriteFile(cartella / "IniFile/Quintara11.ini",
                           "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n");
    const fs::path rapporto = fuori / "Kestrel.txt";
    testsupport::WriteFile(rapporto, "il rapporto di ieri\r\n");
    // Has the same shape as the program's own temporaries but belongs to another file, so a
    // cleanup that went by pattern instead of by the noted name would delete it and fail the test.
    testsupport::WriteFile(fuori / ".Altro.txt.tmp-AAAAAA", "di un altro programma");

    // The write runs in a child because the kill ends the whole process; the parent lives on to
    // play the restart.
    const pid_t pid = ::fork();
    if (pid == 0) {
        static ui::HeadlessPlatform piattaforma;
        std::unique_ptr<script::Runner> runner;
        // Each way the child can go wrong has its own exit code: 4 the start, 5 the calculation, 6
        // a print that ended without the kill. The parent's assertion shows it.
        if (prova::AvviaSu(piattaforma, cartella.path(), runner) != 0) ::_exit(4);
        if (!EseguiRighe(*runner, "open frmKestrel\nclick frmKestrel.cmdCalcola\n")) ::_exit(5);
        // Must be set before the step function is installed, since that function lists this folder
        // at its first call.
        cartellaUtente = fuori.path();
        common::ImpostaPassoFile(UccidiPrimaDelNome);
        // The answers come before the click because the dialogs open while the click is being
        // handled.
        EseguiRighe(*runner, "answer save " + rapporto.string() + "\nanswer msgbox yes\nclick frmKestrel.cmdPrintToFile\n");
        ::_exit(6);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(pid, &stato, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << "exit " << WEXITSTATUS(stato);
    // Counts the leftovers before the restart. Without exactly one here, the later check that the
    // folder is clean would prove nothing.
    std::size_t rimasti = 0;
    for (const auto& nome : NomiFuori(fuori.path())) rimasti += nome.rfind(".Kestrel.txt.tmp-", 0) == 0;
    ASSERT_EQ(rimasti, 1u) << "the kill left the temporary beside the user's file";

    ui::HeadlessPlatform piattaforma;
    std::unique_ptr<script::Runner> runner;
    EXPECT_EQ(prova::AvviaSu(piattaforma, cartella.path(), runner), 0);
    prova::Termina();
    // An exact set: the temporary must be gone, and both the user's report and the other program's
    // file still present.
    EXPECT_EQ(NomiFuori(fuori.path()), (std::set<std::string>{"Kestrel.txt", ".Altro.txt.tmp-AAAAAA"}));
    EXPECT_EQ(testsupport::ReadFile(rapporto), "il rapporto di ieri\r\n");
    // The note has to disappear along with the temporary it named.
    EXPECT_FALSE(fs::exists(cartella / common::NomeNotaTemporanei));
    common::ImpostaNotaTemporanei({}, {});
}

} // namespace
