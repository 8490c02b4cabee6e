// The stored tables, read back byte by byte after an extension, a rebuild and a stopped
// rebuild, and found out when they disagree with each other or with the archive.
#include "ArchiviProva.h"
#include "stats/tables/CalcoloTabellone.h"
#include "stats/tables/CalcoloTabellone10eLotto.h"
#include "stats/tables/StoreTabellone.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

namespace {

using stats::EsitoStore;
using testsupport::ReadFile;

// The bytes a wheel's pair should hold for draws 1..fino, made record by record.
std::pair<std::string, std::string> AttesiRuota(const std::vector<common::RecordEstrazione>& a, int ruota,
                                                std::int32_t fino) {
    // Built with the single-record routine, so a comparison shows whether the files hold its
    // records whole and in draw order; the values inside a record are not judged here.
    std::string tab, liv;
    for (std::int32_t n = 1; n <= fino; ++n) {
        stats::RecordTabellone r;
        stats::RecordLivelli l;
        stats::CalcolaRecordTabellone(a, n, ruota, r, l);
        tab.append(reinterpret_cast<const char*>(r.data()), r.size());
        liv.append(reinterpret_cast<const char*>(l.data()), l.size());
    }
    return {tab, liv};
}

// Overwrites bytes of a file in place, its size unchanged.
void Sostituisci(const std::filesystem::path& file, std::size_t dove, const std::string& bytes) {
    std::string s = ReadFile(file);
    // A fatal assertion leaves only this function, so on failure the file stays as it was and the
    // caller goes on. The check also keeps replace from growing the text past its old size.
    ASSERT_LE(dove + bytes.size(), s.size());
    s.replace(dove, bytes.size(), bytes);
    testsupport::WriteFile(file, s);
}

// Each test gets its own temporary folder, a 300-draw archive made from a fixed seed and the file
// pair of wheel 3. The paths are filled in by SetUp, after the program folder is set in the shared
// context.
class StoreTabellone : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::vector<common::RecordEstrazione> archivio = prova::ArchivioCasuale(300, "02/01/2001", 7);
    stats::FileTabellone file;
    // The stores lie in the program folder, which makes their folder.
    void SetUp() override {
        common::ctx().PercorsoApp = dir.path();
        ASSERT_TRUE(stats::PercorsiTabellone(dir / "Tabelle", 3, "", file));
    }
    // The context is shared by the whole process; without the reset the next test would still
    // point at this test's folder.
    void TearDown() override { common::ResetContext(); }
    void AttesoFino(std::int32_t fino) {
        const auto [tab, liv] = AttesiRuota(archivio, 3, fino);
        // Compared inside EXPECT_TRUE so that a failure doesn't print the tables: 300 draws of 720
        // bytes are 216000 bytes.
        EXPECT_TRUE(ReadFile(file.Tabella) == tab) << "table file differs";
        EXPECT_EQ(ReadFile(file.Livelli), liv);
    }
};

TEST_F(StoreTabellone, GrowsDrawByDrawAndReadsBackByteForByte) {
    EXPECT_EQ(file.Tabella.filename(), "FI__Tab.ind");
    EXPECT_EQ(stats::AggiornaTabellone(file, archivio, 3, 285), EsitoStore::Aggiornato);
    AttesoFino(285);
    std::vector<std::int32_t> visti;
    // The comma expression notes the draw and still returns true, which means go on; false would
    // end the work.
    EXPECT_EQ(stats::AggiornaTabellone(file, archivio, 3, 300,
                                       [&](std::int32_t n, std::int32_t) { return visti.push_back(n), true; }),
              EsitoStore::Aggiornato);
    EXPECT_EQ(visti.front(), 286) << "only the missing draws are computed";
    AttesoFino(300);
    EXPECT_EQ(stats::DrawsTabellone(file, archivio, 3), 300);
    // 999 is past the archive's 300 draws, so the target is cut to 300. The store is there already
    // and its bytes must not change.
    EXPECT_EQ(stats::AggiornaTabellone(file, archivio, 3, 999), EsitoStore::Aggiornato) << "stops at the archive";
    AttesoFino(300);
}

// Another program extends the store further while this one computes its own extension from what it
// read: the other one's store is kept whole, and this one's write is refused.
TEST_F(StoreTabellone, AnExtensionLeavesTheStoreAnotherProgramExtendedMeanwhile) {
    ASSERT_EQ(stats::AggiornaTabellone(file, archivio, 3, 281), EsitoStore::Aggiornato);
    // Made before the extension starts, because the callback writes these bytes while
    // AggiornaTabellone is at work.
    const auto [tab, liv] = AttesiRuota(archivio, 3, 300);
    bool fatto = false;
    const auto altro = [&](std::int32_t, std::int32_t) {
        // Writes once, at the first draw reported, so the other pair lands after this extension
        // has read the files and before it writes its own.
        if (!fatto) {
            testsupport::WriteFile(file.Tabella, tab);
            testsupport::WriteFile(file.Livelli, liv);
            fatto = true;
        }
        return true;
    };
    EXPECT_EQ(stats::AggiornaTabellone(file, archivio, 3, 290, altro), EsitoStore::Errore);
    AttesoFino(300);
}

TEST_F(StoreTabellone, StoppedWorkLeavesTheOldFilesWhole) {
    ASSERT_EQ(stats::AggiornaTabellone(file, archivio, 3, 281), EsitoStore::Aggiornato);
    // Says stop on reaching 290, between the 281 draws stored and the 300 asked for, so the work
    // ends partway through the missing draws.
    const auto ferma = [](std::int32_t n, std::int32_t) { return n < 290; };
    EXPECT_EQ(stats::AggiornaTabellone(file, archivio, 3, 300, ferma), EsitoStore::Fermato);
    AttesoFino(281);
    EXPECT_EQ(stats::RicostruisciTabellone(file, archivio, 3, 300, ferma), EsitoStore::Fermato);
    AttesoFino(281);
    // The two entries expected in the folder are the table file and the level file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Tabelle"), {}), 2) << "no temporary left";
}

TEST_F(StoreTabellone, DisagreementIsFoundAndRebuilt) {
    ASSERT_EQ(stats::AggiornaTabellone(file, archivio, 3, 290), EsitoStore::Aggiornato);
    const auto [tab, liv] = AttesiRuota(archivio, 3, 290);
    auto corretto = archivio;
    // Wheel 3 is index 2 and draw 290 is index 289. x % 90 + 1 turns 45 into 46 and 90 into 1, so
    // the number changes but stays within 1 to 90, and only a comparison with the archive can
    // tell.
    corretto[289].Ruote[2][0] = static_cast<std::uint8_t>(corretto[289].Ruote[2][0] % 90 + 1);
    // Each case is a label and an action that the loop runs later; the actions capture by
    // reference, so they work on the files and archive as just restored. 284 * 720 is the start of
    // draw 285's record in the table file, 284 * 5 in the level file. There 0x63 puts 99 in a
    // number's place and 0x3c puts 60 in a count's.
    const std::vector<std::pair<std::string, std::function<void()>>> casi{
        {"level file one byte short", [&] { testsupport::WriteFile(file.Livelli, liv.substr(1)); }},
        {"table file not whole records", [&] { testsupport::WriteFile(file.Tabella, tab + "x"); }},
        {"more draws than the archive", [&] { archivio.resize(289); }},
        {"last draw corrected since", [&] { archivio = corretto; }},
        // A record in the middle overwritten: every record is read, not only the last.
        {"a number beyond 90", [&] { Sostituisci(file.Tabella, 284 * 720 + 5, "\x63"); }},
        {"a level beyond 5", [&] { Sostituisci(file.Tabella, 284 * 720 + 4, "7"); }},
        {"an RC beyond the look-back", [&] { Sostituisci(file.Tabella, 284 * 720, "999"); }},
        {"an entry after an empty one", [&] { Sostituisci(file.Tabella, 284 * 720, std::string(12, '\0')); }},
        {"a level count out of step", [&] { Sostituisci(file.Livelli, 284 * 5, "\x3c\x3c"); }},
        {"a draw before the look-back not empty", [&] { Sostituisci(file.Livelli, 10 * 5, std::string(1, '\0')); }},
    };
    // Two of the cases change archivio itself, one cutting it to 289 draws and one altering its
    // last draw, so each pass starts again from this copy.
    const auto originale = archivio;
    for (const auto& [nome, guasta] : casi) {
        SCOPED_TRACE(nome);
        archivio = originale;
        testsupport::WriteFile(file.Tabella, tab);
        testsupport::WriteFile(file.Livelli, liv);
        guasta();
        // Read after the damage, so that the check below proves the refused extension left even
        // the damaged bytes alone.
        const std::string primaTab = ReadFile(file.Tabella), primaLiv = ReadFile(file.Livelli);
        EXPECT_EQ(stats::DrawsTabellone(file, archivio, 3), -1);
        EXPECT_EQ(stats::AggiornaTabellone(file, archivio, 3, 300), EsitoStore::Incongruente);
        EXPECT_TRUE(ReadFile(file.Tabella) == primaTab && ReadFile(file.Livelli) == primaLiv) << "nothing written";
        EXPECT_EQ(stats::RicostruisciTabellone(file, archivio, 3, 300), EsitoStore::Aggiornato);
        // The rebuild asks for 300 but ends at the archive's size, which is 289 in the case that
        // shortened it.
        AttesoFino(static_cast<std::int32_t>(archivio.size()));
    }
}

// A file longer than a record for each of the archive's draws is more than the store can
// hold: told by its size before anything is read, even when it is 20 GB (sparse, no disk).
TEST_F(StoreTabellone, AFileLongerThanTheArchiveIsToldByItsSize) {
    ASSERT_EQ(stats::AggiornaTabellone(file, archivio, 3, 300), EsitoStore::Aggiornato);
    // Both files are stretched to the same number of records, so their sizes agree with each other
    // and it is the archive's 300 draws that rule them out. The second size is 21474836480 / 720 =
    // 29826161 whole records.
    for (const std::uintmax_t record : {std::uintmax_t{301}, (std::uintmax_t{20} << 30) / 720}) {
        SCOPED_TRACE(record);
        std::filesystem::resize_file(file.Tabella, record * 720);
        std::filesystem::resize_file(file.Livelli, record * 5);
        EXPECT_EQ(stats::DrawsTabellone(file, archivio, 3), -1);
        EXPECT_EQ(stats::AggiornaTabellone(file, archivio, 3, 300), EsitoStore::Incongruente);
        EXPECT_EQ(std::filesystem::file_size(file.Tabella), record * 720) << "nothing written";
        EXPECT_EQ(stats::RicostruisciTabellone(file, archivio, 3, 300), EsitoStore::Aggiornato);
        AttesoFino(300);
    }
}

TEST(PercorsiTabellone, ArchiveNamesStayInTheFolder) {
    stats::FileTabellone f;
    // Wheel 11 gives the prefix NZ and is accepted, while 12 is refused below. The archive name
    // becomes part of a file name, so a separator or a colon in it makes the call return false.
    ASSERT_TRUE(stats::PercorsiTabellone("/t", 11, "ArchivioQnt", f));
    EXPECT_EQ(f.Livelli, std::filesystem::path("/t/NZ_ArchivioQnt_Liv.ind"));
    for (const char* nome : {"../x", "a/b", "a\\b", "c:x"}) EXPECT_FALSE(stats::PercorsiTabellone("/t", 1, nome, f)) << nome;
    EXPECT_FALSE(stats::PercorsiTabellone("/t", 12, "", f));
}

TEST(StoreTabellone10eLotto, GrowsRebuildsAndFindsDisagreement) {
    testsupport::TempDir dir;
    // This is a plain TEST with no fixture, so the program folder is set here and the context is
    // reset by hand at the end.
    common::ctx().PercorsoApp = dir.path();
    const auto archivio = prova::ArchivioCasuale(90, "02/01/2001", 11);
    const auto file = stats::PercorsoTabellone10eLotto(dir / "Tabelle");
    auto attesi = [&](std::int32_t fino) {
        std::string bytes;
        for (std::int32_t n = 1; n <= fino; ++n) {
            stats::RecordTabellone10eLotto r;
            stats::CalcolaRecordTabellone10eLotto(archivio, n, r);
            bytes.append(reinterpret_cast<const char*>(r.data()), r.size());
        }
        return bytes;
    };
    ASSERT_EQ(stats::AggiornaTabellone10eLotto(file, archivio, 75), EsitoStore::Aggiornato);
    ASSERT_EQ(stats::AggiornaTabellone10eLotto(file, archivio, 90), EsitoStore::Aggiornato);
    EXPECT_TRUE(ReadFile(file) == attesi(90));
    // A record is 1000 bytes here, so 4500 bytes cut the fifth one in half.
    testsupport::WriteFile(file, attesi(90).substr(0, 4500));
    EXPECT_EQ(stats::DrawsTabellone10eLotto(file, archivio), -1);
    EXPECT_EQ(stats::AggiornaTabellone10eLotto(file, archivio, 90), EsitoStore::Incongruente);
    EXPECT_EQ(stats::RicostruisciTabellone10eLotto(file, archivio, 90, [](std::int32_t n, std::int32_t) { return n < 80; }),
              EsitoStore::Fermato);
    // Still the cut file: a stopped rebuild doesn't replace what was there, even when that was out
    // of line.
    EXPECT_EQ(ReadFile(file).size(), 4500u);
    EXPECT_EQ(stats::RicostruisciTabellone10eLotto(file, archivio, 90), EsitoStore::Aggiornato);
    EXPECT_TRUE(ReadFile(file) == attesi(90));
    // A record in the middle overwritten, the file whole and its last record right.
    for (const auto& [dove, bytes] : std::vector<std::pair<std::size_t, std::string>>{
             {79 * 1000 + 3, "\x5b"}, {79 * 1000 + 2, "\x15"}, {79 * 1000, "\x46"}, {5 * 1000, "\x01"}}) {
        SCOPED_TRACE(dove);
        testsupport::WriteFile(file, attesi(90));
        // 79 * 1000 is the start of draw 80's record and 5 * 1000 that of draw 6. The size stays
        // at 90 whole records, so the change can be found only by reading the contents.
        Sostituisci(file, dove, bytes);
        EXPECT_EQ(stats::DrawsTabellone10eLotto(file, archivio), -1);
    }
    common::ResetContext();
}

} // namespace
