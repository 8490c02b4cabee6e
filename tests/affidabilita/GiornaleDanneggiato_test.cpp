// The reset killed once its first archive is in place, then its confirmed journal damaged on the
// disk: the next start carries out nothing, removes nothing, sweeps no temporary the journal may
// name, keeps the journal under a name of its own and says so; so does every start after while
// the kept journal is there.
#include "ArchiviProva.h"
#include "Avvio.h"

#include "common/FileAtomico.h"
#include "common/Giornale.h"
#include "script/Runner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Named apart: the test files of this folder build as one unit.
namespace danneggiato {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Called with the name of each step of a write. SIGKILL cannot be caught, so no destructor or
// cleanup tidies the folder, and what is on the disk at the first "file-sostituito" is what the
// next start finds.
void UccidiAlPrimoFile(std::string_view passo) {
    if (passo == "file-sostituito") ::raise(SIGKILL);
}

// Every file of the folder but the settings, which each start writes.
std::map<std::string, std::string> Cartella(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& voce : fs::recursive_directory_iterator(dir)) {
        const std::string nome = fs::relative(voce.path(), dir).string();
        // Folders are skipped, so one created or removed empty does not show in the map.
        if (voce.is_regular_file() && nome != "IniFile/Quintara11.ini") out[nome] = ReadFile(voce.path());
    }
    return out;
}

std::size_t Temporanei(const std::map<std::string, std::string>& file) {
    std::size_t n = 0;
    // Each comparison adds 0 or 1: ".anni.ind.tmp-AAAAAA" counts one, "anni.ind" none.
    for (const auto& [nome, bytes] : file) n += nome.find(".tmp-") != std::string::npos;
    return n;
}

TEST(GiornaleDanneggiato, AResetCutShortWithItsJournalDamagedIsKeptToldAndNotSwept) {
    // The two archives must differ, here 20 draws against 30: their bytes alone tell later whether
    // the backup has replaced the archive.
    const auto lotto = prova::ArchivioCasuale(20, "03/01/2023", 3), copia = prova::ArchivioCasuale(30, "03/01/2023", 4);
    const std::string super = prova::Bytes(std::vector{prova::Super("01/02/2024", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
    struct Danno {
        const char* nome;
        std::function<std::string(const std::string&)> fai;
    } danni[] = {
        {"emptied", [](const std::string&) { return std::string(); }},
        {"a megabyte of other bytes", [](const std::string&) { return std::string(1 << 20, 'x'); }},
        {"CRLF line ends",
         [](const std::string& g) {
             std::string out;
             // "a\nb\n" becomes "a\r\nb\r\n"; every other byte stays as it is.
             for (char ch : g) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
             return out;
         }},
        {"cut in its middle", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        {"a stray line after the last entry", [](const std::string& g) { return g + "una riga in più\n"; }},
    };
    for (const Danno& d : danni) {
        SCOPED_TRACE(d.nome);
        testsupport::TempDir dir;
        WriteFile(dir / "Archivi/Estrazioni.ind", prova::Bytes(lotto));
        WriteFile(dir / "Archivi/anni.ind", prova::Bytes(prova::IndiceAnni(lotto)));
        WriteFile(dir / "Archivi/SuperEnalotto.ind", super);
        WriteFile(dir / "Backup/Estrazioni.ind", prova::Bytes(copia));
        WriteFile(dir / "Backup/anni.ind", prova::Bytes(prova::IndiceAnni(copia)));
        WriteFile(dir / "Backup/SuperEnalotto.ind",
                  prova::Bytes(std::vector{prova::Super("01/02/2023", {11, 12, 13, 14, 15, 16}, 17, 0, 1)}));
        WriteFile(dir / "IniFile/Quintara11.ini",
                  "[Options]\r\nFirstTime=1\r\nShow Tips at Startup=0\r\nVersione=110\r\n[Prova]\r\nSegno=1\r\n");

        // The reset runs in a child because the signal ends the whole process; the parent survives
        // to damage the journal and start again on the same folder.
        const pid_t pid = ::fork();
        if (pid == 0) {
            static ui::HeadlessPlatform piattaforma;
            std::unique_ptr<script::Runner> runner;
            // Exit codes 4 (start failed) and 5 (reset ran to its end) both leave WIFSIGNALED
            // false, so the parent stops the test. _exit also skips the destructor of the child's
            // copy of dir.
            if (prova::AvviaSu(piattaforma, dir.path(), runner) != 0) ::_exit(4);
            // Set only after the start has succeeded, so that no write of the start itself can
            // trigger the kill.
            common::ImpostaPassoScrittura(UccidiAlPrimoFile);
            std::istringstream in("answer msgbox yes\nmenu frmMain.mnuStrumentiRipristinoImpostazioni\n");
            std::ostringstream out;
            runner->Run(in, out);
            ::_exit(5);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(pid, &stato, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << "the reset was not killed";
        const fs::path giornale = dir / "Giornale.dat";
        // The backup's bytes here prove that the first replacement happened before the kill.
        ASSERT_EQ(ReadFile(dir / "Archivi/Estrazioni.ind"), prova::Bytes(copia)) << "killed before its first archive";
        const std::string danneggiato = d.fai(ReadFile(giornale));
        WriteFile(giornale, danneggiato);
        // Taken after the damage, so it holds the damaged bytes under the journal's first name.
        auto prima = Cartella(dir.path());
        // Without temporaries on the disk, the check that none is swept would prove nothing.
        ASSERT_GE(Temporanei(prima), 2u) << "the reset's temporaries and second names are there";

        const std::string detto = prova::MessaggiDellAvvio(dir.path());
        EXPECT_NE(detto.find("Il giornale delle scritture " + giornale.string() + " non si legge"), std::string::npos)
            << detto;
        EXPECT_NE(detto.find("è stato conservato come " + giornale.string() + ".illeggibile"), std::string::npos)
            << detto;
        // The same files with one key renamed: the half-made reset is neither finished nor undone.
        // For the emptied journal the value is "", yet the key must still be there.
        auto atteso = prima;
        atteso.erase("Giornale.dat");
        atteso["Giornale.dat.illeggibile"] = danneggiato;
        EXPECT_TRUE(Cartella(dir.path()) == atteso) << "the start changed, removed or swept a file\n" << detto;
        // Cartella leaves the settings out, so their mark is checked apart: a reset carried out
        // would have lost it.
        EXPECT_NE(ReadFile(dir / "IniFile/Quintara11.ini").find("Segno=1"), std::string::npos);

        // While the kept journal is there, each start says so and sweeps nothing.
        const std::string poi = prova::MessaggiDellAvvio(dir.path());
        EXPECT_NE(poi.find("resta il giornale delle scritture non leggibile " + giornale.string() + ".illeggibile"),
                  std::string::npos)
            << poi;
        // Compared with the same map as before, so the kept journal must also hold its name and
        // bytes through a second start.
        EXPECT_TRUE(Cartella(dir.path()) == atteso) << "a later start swept\n" << poi;
    }
    // An ASSERT that fails above returns from the test before this line.
    common::ImpostaNotaTemporanei({}, {});
}

} // namespace danneggiato
