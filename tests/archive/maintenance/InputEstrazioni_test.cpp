// Storing one Lotto draw: the archive and its year index change together or not at all.
#include "ArchiviProva.h"

#include "archive/maintenance/InputEstrazioni.h"
#include "common/ArchivioLotto.h"
#include "vb/vb.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace archive;
using testsupport::ReadFile;

namespace {

// Any character that is not a digit ends a run, so "45,67" gives two tokens, and text without
// digits gives an empty list.
TEST(TokenTesto, RunsOfDigitsInOrder) {
    struct Caso {
        const char* testo;
        std::vector<std::string> attesi;
    } casi[] = {
        {"Bari 01 22 3 Cagliari 45,67", {"01", "22", "3", "45", "67"}},
        {"123 4", {"123", "4"}},
        {"no digits", {}},
        {"9", {"9"}},
    };
    for (const auto& c : casi) EXPECT_EQ(TokenTesto(c.testo), c.attesi) << c.testo;
    std::string lungo;
    for (int i = 1; i <= 60; ++i) lungo += std::to_string(i) + " ";
    auto t = TokenTesto(lungo);
    // Sixty numbers go in and 55 come out: the result is capped, keeping the first runs and
    // dropping the rest.
    ASSERT_EQ(t.size(), 55u);
    EXPECT_EQ(t.back(), "55");
}

// The mask's seven letters start from Sunday. From Saturday 6 January, "NNYNYYY" skips Sunday and
// Monday and stops on Tuesday 9. With no day marked, the answer is the same weekday a week later.
TEST(ProssimaDataEstrazione, NextMarkedWeekday) {
    std::int32_t sabato = vb::DateSerial(2024, 1, 6);
    EXPECT_EQ(ProssimaDataEstrazione(sabato, "NNYNYYY"), vb::DateSerial(2024, 1, 9)); // Tuesday
    EXPECT_EQ(ProssimaDataEstrazione(sabato, "NNNNNNN"), vb::DateSerial(2024, 1, 13));
    EXPECT_EQ(ProssimaDataEstrazione(sabato, "yyyyyyy"), vb::DateSerial(2024, 1, 13)); // upper case only
    EXPECT_EQ(ProssimaDataEstrazione(vb::DateSerial(2023, 12, 30), "NNYNYYY"), vb::DateSerial(2024, 1, 2));
}

class Memorizza : public prova::Cartella {
protected:
    void SetUp() override {
        prova::Cartella::SetUp();
        Lotto({prova::Estrazione("28/12/2023", {{1, 2, 3, 4, 5}}, 150),
               prova::Estrazione("30/12/2023", {{6, 7, 8, 9, 10}}, 151)});
    }
    std::string Archivio() const { return ReadFile(dir / "Archivi/Estrazioni.ind"); }
    std::string Anni() const { return ReadFile(dir / "Archivi/anni.ind"); }
};

TEST_F(Memorizza, NewDrawOfANewYearAddsItsYearRecord) {
    auto r = prova::Estrazione("02/01/2024", {{11, 12, 13, 14, 15}}, 1);
    // The code passed with a new draw does not choose its place: 2 is given here, yet the draw
    // becomes number 3 and draw 2 stays.
    EXPECT_EQ(MemorizzaEstrazione(2, r, true), "");
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 3);
    EXPECT_EQ(Archivio().size(), 3u * 66);
    // The 3 after the year is the archive position of that year's first draw, not a count: it
    // stays 3 once a fourth draw is stored.
    EXPECT_EQ(Anni().substr(Anni().size() - 12), "20243      \r");
    // A second draw of the same year adds no year record.
    std::string anni = Anni();
    EXPECT_EQ(MemorizzaEstrazione(3, prova::Estrazione("04/01/2024", {}, 2), true), "");
    EXPECT_EQ(Anni(), anni);
}

// A new draw must be strictly later than the last one, so an equal date is refused too. A
// correction must stay between its neighbours and within its year.
TEST_F(Memorizza, RefusalsChangeNothing) {
    std::string archivio = Archivio(), anni = Anni();
    struct Caso {
        std::int32_t cod;
        const char* data;
        bool nuova;
        const char* messaggio;
    } casi[] = {
        {2, "30/12/2023", true, "successiva a quella dell'ultima estrazione in archivio (30/12/2023)"},
        {2, "01/12/2023", true, "successiva a quella dell'ultima estrazione"},
        {2, "02/01/2024", false, "deve restare nell'anno 2023"},
        {1, "30/12/2023", false, "precedente a quella dell'estrazione successiva"},
        {2, "28/12/2023", false, "successiva a quella dell'estrazione precedente"},
        {9, "31/12/2023", false, "non trovata"},
    };
    for (const auto& c : casi) {
        std::string m = MemorizzaEstrazione(c.cod, prova::Estrazione(c.data), c.nuova);
        EXPECT_NE(m.find(c.messaggio), std::string::npos) << c.data << ": " << m;
        EXPECT_EQ(Archivio(), archivio);
        EXPECT_EQ(Anni(), anni);
    }
}

TEST_F(Memorizza, CorrectionRewritesInPlace) {
    std::string anni = Anni();
    // The last draw has no successor to limit it, so its date can move to 31/12, still in 2023.
    EXPECT_EQ(MemorizzaEstrazione(2, prova::Estrazione("31/12/2023", {{80, 81, 82, 83, 84}}, 151), false), "");
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 2);
    EXPECT_EQ(common::ctx().Estrazioni[2].Ruote[0][0], 80);
    EXPECT_EQ(std::string(common::ctx().Estrazioni[2].Data, 8), "31122023");
    EXPECT_EQ(Anni(), anni);
}

TEST_F(Memorizza, FailedYearIndexWriteLeavesBothFilesAsTheyWere) {
    std::string archivio = Archivio();
    // A directory where the year index's temporary file would go stops its write half-way.
    std::filesystem::remove(dir / "Archivi/anni.ind");
    // A file cannot be renamed over a directory. The draw below is dated 2024, so it needs a new
    // year record and has to write this index.
    std::filesystem::create_directories(dir / "Archivi/anni.ind");
    std::string m = MemorizzaEstrazione(2, prova::Estrazione("02/01/2024"), true);
    EXPECT_NE(m.find("non è stata memorizzata"), std::string::npos);
    EXPECT_EQ(Archivio(), archivio);
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 2);
}

TEST_F(Memorizza, FullDiskLeavesTheArchiveByteIdentical) {
    std::string archivio = Archivio();
    // A file size limit just above the archive makes the write fail as a full disk would.
    auto vecchio = std::signal(SIGXFSZ, SIG_IGN);
    rlimit prima;
    getrlimit(RLIMIT_FSIZE, &prima);
    rlimit stretto = prima;
    // The archive is 132 bytes, so the limit is 142, while three draws need 198. Only the soft
    // limit drops, which allows raising it again afterwards.
    stretto.rlim_cur = archivio.size() + 10;
    setrlimit(RLIMIT_FSIZE, &stretto);
    std::string m = MemorizzaEstrazione(2, prova::Estrazione("02/01/2024"), true);
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, vecchio);
    EXPECT_NE(m.find("non è stata memorizzata"), std::string::npos);
    EXPECT_EQ(Archivio(), archivio);
    EXPECT_EQ(common::ctx().NumeroEstrazioni, 2);
    for (const auto& f : std::filesystem::directory_iterator(dir / "Archivi"))
        EXPECT_EQ(f.path().string().find(".tmp"), std::string::npos) << f.path();
}

TEST_F(Memorizza, KilledWhileAppendingLeavesOldOrNewArchive) {
    // A child appends draws until it is killed at a random moment; the archive left behind
    // is always some whole run of the draws, never a torn record.
    for (int giro = 0; giro < 5; ++giro) {
        pid_t figlio = fork();
        // After a failed fork the pid is -1, and kill would then signal every process it may
        // reach.
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            std::int32_t data = vb::DateSerial(2024, 1, 2);
            for (int i = 0; i < 2000; ++i, data += 2) {
                MemorizzaEstrazione(0, prova::Estrazione(vb::FormatData(data), {{1 + i % 80, 2, 3, 4, 5}}, 1), true);
            }
            // Leaves without running the parent's test teardown or exit handlers in the child.
            _exit(0);
        }
        usleep(static_cast<useconds_t>(2000 + giro * 7000));
        kill(figlio, SIGKILL);
        // Once the child is reaped, nothing more can write to the archive being read.
        waitpid(figlio, nullptr, 0);
        std::string archivio = Archivio();
        ASSERT_EQ(archivio.size() % 66, 0u);
        // The child's appends never reached this process's memory, so the draws are reloaded from
        // disk.
        common::RicontaArchivi();
        for (std::int32_t n = 3; n <= common::ctx().NumeroEstrazioni; ++n)
            EXPECT_EQ(common::ctx().Estrazioni[n].Ruote[0][0], 1 + (n - 3) % 80) << n;
        // Each round needs the two-draw archive back, or position 3 would no longer match i = 0.
        prova::Cartella::Lotto({prova::Estrazione("28/12/2023", {{1, 2, 3, 4, 5}}, 150),
                                prova::Estrazione("30/12/2023", {{6, 7, 8, 9, 10}}, 151)});
    }
}

} // namespace
