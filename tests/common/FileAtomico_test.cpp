// Whole-file writes and the clean-up of what a crash left behind.
#include "common/FileAtomico.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

std::set<std::string> NomiIn(const std::filesystem::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella)) nomi.insert(voce.path().filename().string());
    return nomi;
}

TEST(FileAtomico, ReplacesTheTargetAndLeavesNoTemporary) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Estrazioni.ind", "vecchio contenuto, piu lungo");
    ASSERT_TRUE(common::ScriviFileAtomico(dir / "Estrazioni.ind", "nuovo"));
    EXPECT_EQ(testsupport::ReadFile(dir / "Estrazioni.ind"), "nuovo");
    ASSERT_TRUE(common::ScriviFileAtomico(dir / "Nuovo.ini", ""));
    EXPECT_EQ(NomiIn(dir.path()), (std::set<std::string>{"Estrazioni.ind", "Nuovo.ini"}));
}

TEST(FileAtomico, AFailedWriteLeavesNoTemporary) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "Giocate.dat", "resta");
    EXPECT_FALSE(common::ScriviFileAtomicoAPezzi(dir / "Giocate.dat", [](const common::ScriviPezzo& scrivi) {
        scrivi("a meta");
        return false;
    }));
    EXPECT_EQ(testsupport::ReadFile(dir / "Giocate.dat"), "resta");
    EXPECT_EQ(NomiIn(dir.path()), (std::set<std::string>{"Giocate.dat"}));
}

// A temporary the write really makes is swept; names that only look like one stay.
TEST(FileAtomico, SweepRemovesOnlyTheTemporariesOfInterruptedWrites) {
    testsupport::TempDir dir;
    const std::set<std::string> estranei = {
        "Estrazioni.ind.tmp-a1B2c3", // the target's name without the leading dot
        ".Estrazioni.ind.tmp-a1B2c",  // five random letters
        ".Estrazioni.ind.tmp-a1B2c34", // seven
        ".Estrazioni.ind.tmp-a1_2c3", // not a letter or digit
        ".Estrazioni.ind.tmp-",
        "..tmp-a1B2c3",               // no name
        ".Estrazioni.ind.bak-a1B2c3",
        "Estrazioni.ind",
    };
    for (const auto& nome : estranei) testsupport::WriteFile(dir / nome, "x");
    testsupport::WriteFile(dir / ".Estrazioni.ind.tmp-a1B2c3", "rimasto");
    testsupport::WriteFile(dir / ".Quintara11.ini.tmp-ZZZ999", "rimasto");
    // A folder of that name, and a temporary one level down, are not this folder's leftovers.
    std::filesystem::create_directories(dir / ".Vecchi.tmp-AAAAAA");
    testsupport::WriteFile(dir / "Sotto/.Giocate.dat.tmp-BBBBBB", "x");

    // The name the write itself gives its temporary, caught while the write is under way.
    std::string nomeVero;
    common::ScriviFileAtomicoAPezzi(dir / "Giocate.dat", [&](const common::ScriviPezzo&) {
        for (const auto& nome : NomiIn(dir.path()))
            if (nome.rfind(".Giocate.dat.tmp-", 0) == 0) nomeVero = nome;
        return false;
    });
    ASSERT_FALSE(nomeVero.empty());
    testsupport::WriteFile(dir / nomeVero, "rimasto");

    common::RimuoviTemporaneiRimasti(dir.path());
    std::set<std::string> attesi = estranei;
    attesi.insert({".Vecchi.tmp-AAAAAA", "Sotto"});
    EXPECT_EQ(NomiIn(dir.path()), attesi);
    EXPECT_TRUE(std::filesystem::exists(dir / "Sotto/.Giocate.dat.tmp-BBBBBB"));
    common::RimuoviTemporaneiRimasti(dir / "Manca"); // no folder: nothing to do, no throw
}

} // namespace

namespace {

// A file of any size on disk is measured before it is read: one beyond the limit is refused
// at once, whatever memory it would take (a 20 GB sparse file costs no disk).
TEST(LeggiFileIntero, AFileBeyondItsLimitIsRefusedByItsSizeAlone) {
    testsupport::TempDir dir;
    const auto enorme = dir / "enorme.ind";
    testsupport::WriteFile(enorme, "x");
    std::filesystem::resize_file(enorme, std::uintmax_t{20} << 30);
    std::string bytes = "old";
    EXPECT_FALSE(common::LeggiFileIntero(enorme, bytes));
    EXPECT_TRUE(bytes.empty());

    const auto file = dir / "dieci.txt";
    testsupport::WriteFile(file, "0123456789");
    EXPECT_TRUE(common::LeggiFileIntero(file, bytes, 10));
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_FALSE(common::LeggiFileIntero(file, bytes, 9));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(common::LeggiFileIntero(dir.path(), bytes)) << "a folder is no file";
}

} // namespace
