// Journalled writes of several files: all or nothing, whatever step a crash stops at.
#include "common/Giornale.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

// Every file under the folder with its content; the journal and temporaries included.
std::map<std::string, std::string> Contenuto(const std::filesystem::path& cartella) {
    std::map<std::string, std::string> out;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella))
        if (voce.is_regular_file())
            out[std::filesystem::relative(voce.path(), cartella).string()] = ReadFile(voce.path());
    return out;
}

// The crash: the step named, at its n-th time, stops the write where it stands.
struct Arresto {};
std::string passoArresto;
int volteArresto = 0;
void FermaA(std::string_view passo) {
    if (passo == passoArresto && --volteArresto == 0) throw Arresto{};
}

class Giornale : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir / "Archivi/Estrazioni.ind", "vecchie estrazioni");
        WriteFile(dir / "Archivi/anni.ind", "vecchi anni");
        WriteFile(dir / "IniFile/Quintara11.ini", "[Options]");
        WriteFile(dir / "Esterna/Export.bin", "vecchio export");
    }
    void TearDown() override { common::ImpostaPassoScrittura(nullptr); }
    common::ScritturaGiornale Scrittura() {
        common::ScritturaGiornale s(giornale);
        s.Sostituisci(dir / "Archivi/Estrazioni.ind", "nuove estrazioni");
        s.Sostituisci(dir / "Archivi/anni.ind", "nuovi anni");
        s.Sostituisci(dir / "Esterna/Export.bin", "nuovo export");
        s.Sostituisci(dir / "Archivi/SuperEnalotto.ind", "nuovo archivio");
        s.Rimuovi(dir / "IniFile/Quintara11.ini");
        return s;
    }
    testsupport::TempDir dir;
    std::filesystem::path giornale = dir / "Archivi/Giornale.dat";
};

TEST_F(Giornale, WritesEveryFileAndLeavesNothingBehind) {
    const auto prima = Contenuto(dir.path());
    ASSERT_TRUE(Scrittura().Esegui());
    EXPECT_EQ(Contenuto(dir.path()), (std::map<std::string, std::string>{
                                         {"Archivi/Estrazioni.ind", "nuove estrazioni"},
                                         {"Archivi/anni.ind", "nuovi anni"},
                                         {"Archivi/SuperEnalotto.ind", "nuovo archivio"},
                                         {"Esterna/Export.bin", "nuovo export"},
                                     }));
    EXPECT_NE(Contenuto(dir.path()), prima);
}

// Stopped at every step, then completed as the next start does: before the journal is
// confirmed the files are as they were, from then on as they will be; nothing else stays.
TEST_F(Giornale, ACrashAtAnyStepEndsOldOrNewAtTheNextStart) {
    const auto vecchio = Contenuto(dir.path());
    struct Caso {
        const char* passo;
        int volta;
        bool nuovo;
    } casi[] = {{"giornale-aperto", 1, false},    {"temporaneo-scritto", 1, false}, {"temporaneo-scritto", 4, false},
                {"giornale-confermato", 1, true}, {"file-sostituito", 1, true},     {"file-sostituito", 3, true},
                {"file-sostituito", 5, true},     {"giornale-chiuso", 1, true}};
    common::ImpostaPassoScrittura(FermaA);
    for (const Caso& c : casi) {
        for (const auto& [nome, testo] : vecchio) WriteFile(dir / nome, testo);
        std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
        passoArresto = c.passo;
        volteArresto = c.volta;
        EXPECT_THROW(Scrittura().Esegui(), Arresto) << c.passo << " " << c.volta;
        ASSERT_TRUE(common::CompletaGiornale(giornale));
        const auto dopo = Contenuto(dir.path());
        if (c.nuovo) {
            EXPECT_EQ(dopo.at("Archivi/Estrazioni.ind"), "nuove estrazioni") << c.passo << " " << c.volta;
            EXPECT_EQ(dopo.at("Archivi/anni.ind"), "nuovi anni");
            EXPECT_EQ(dopo.at("Esterna/Export.bin"), "nuovo export");
            EXPECT_EQ(dopo.at("Archivi/SuperEnalotto.ind"), "nuovo archivio");
            EXPECT_EQ(dopo.size(), 4u) << c.passo << " " << c.volta;
        } else {
            EXPECT_EQ(dopo, vecchio) << c.passo << " " << c.volta;
        }
    }
}

TEST_F(Giornale, AFailedWriteChangesNothing) {
    const auto prima = Contenuto(dir.path());
    // A folder where a file should go: refused before anything is touched.
    std::filesystem::create_directories(dir / "Archivi/SuperEnalotto.ind");
    EXPECT_FALSE(Scrittura().Esegui());
    std::filesystem::remove(dir / "Archivi/SuperEnalotto.ind");
    EXPECT_EQ(Contenuto(dir.path()), prima);

    // A folder that can't be written: the temporaries that were made go again.
    std::filesystem::permissions(dir / "Esterna",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool radice = ::geteuid() == 0;
    if (!radice) {
        EXPECT_FALSE(Scrittura().Esegui());
    }
    std::filesystem::permissions(dir / "Esterna", std::filesystem::perms::owner_all);
    if (!radice) {
        EXPECT_EQ(Contenuto(dir.path()), prima);
    }
}

TEST_F(Giornale, AJournalThatDoesNotReadNamesNothing) {
    const auto prima = Contenuto(dir.path());
    for (const std::string testo :
         {"", "Quintara giornale 1\nC\nS\n999:x\n", "Quintara giornale 1\nX\n", "Quintara giornale 1\nC\nR\n0:\n"}) {
        WriteFile(giornale, testo);
        EXPECT_TRUE(common::CompletaGiornale(giornale));
        EXPECT_EQ(Contenuto(dir.path()), prima) << testo;
    }
    EXPECT_TRUE(common::CompletaGiornale(giornale)) << "no journal, nothing to do";
}

} // namespace
