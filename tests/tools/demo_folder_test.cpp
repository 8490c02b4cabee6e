/*
 * Writes a demo folder and checks the bytes it holds against the calendar, against one another and
 * against a second writing. The fixture loads the three archives once, as raw strings and as
 * record vectors, and its tests only read them. The Lotto archive is the reference: the year index
 * and the SuperEnalotto records are compared with it by position, element i being draw i + 1.
 * Tests that edit files, write again or run the command work in folders of their own, so the
 * shared one stays as first written.
 */
#include "common/ArchivioDimostrativo.h"
#include "quintara-demo/demo_folder.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <set>
#include <sstream>

namespace {

using namespace std::chrono;
using testsupport::ReadFile;
using testsupport::TempDir;

// Copies raw bytes over the records, so Record must be trivially copyable and laid out exactly as
// in the file. The division drops an incomplete tail: with 66-byte records, 133 bytes give 2
// records and the last byte is lost without an error.
template <typename Record>
std::vector<Record> Records(const std::string& bytes) {
    std::vector<Record> records(bytes.size() / sizeof(Record));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    return records;
}

// The record fields fill their whole width and have no terminator, so the caller gives the width;
// building a string from the pointer alone would run on into the next field.
std::string Text(const char* field, std::size_t width) { return std::string(field, width); }

// The field reads as day, month, year: "07011871" gives 7 January 1871. An impossible date such as
// 31 February is still returned, with ok() false, so callers check it; text that does not start
// with a number makes std::stoi throw.
year_month_day DateOf(const char (&data)[8]) {
    const std::string text(data, 8);
    return year{std::stoi(text.substr(4, 4))} / std::stoi(text.substr(2, 2)) /
           std::stoi(text.substr(0, 2));
}

// c_encoding() counts from Sunday as 0, so the digits run from '1' for Sunday to '7' for Saturday.
// The first draw, 7 January 1871, was a Saturday and gives '7'.
char WeekdayDigit(const year_month_day& date) {
    return static_cast<char>('1' + weekday{sys_days{date}}.c_encoding());
}

// One demo folder, written once for the whole suite: the archives are what every test reads.
class DemoFolder : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite. The order matters: the folder
    // is written, then read into strings, then the strings are cut into records.
    static void SetUpTestSuite() {
        home_ = new TempDir;
        demo::WriteDemoFolder(home_->path(), demo::kDefaultSeed);
        lottoBytes_ = ReadFile(home_->path() / "Archivi/Estrazioni.ind");
        yearBytes_ = ReadFile(home_->path() / "Archivi/anni.ind");
        superBytes_ = ReadFile(home_->path() / "Archivi/SuperEnalotto.ind");
        lotto_ = Records<common::RecordEstrazione>(lottoBytes_);
        years_ = Records<common::RecordAnno>(yearBytes_);
        super_ = Records<common::RecordSuperEnalotto>(superBytes_);
    }
    static void TearDownTestSuite() {
        delete home_;
        home_ = nullptr;
    }

    // Held by pointer so that the object lives from SetUpTestSuite to TearDownTestSuite, not from
    // program start to exit.
    static TempDir* home_;
    // Kept beside the decoded records because the backups and the second writing are compared byte
    // for byte, and the sizes are checked before any tail is dropped.
    static std::string lottoBytes_, yearBytes_, superBytes_;
    static std::vector<common::RecordEstrazione> lotto_;
    static std::vector<common::RecordAnno> years_;
    static std::vector<common::RecordSuperEnalotto> super_;
};

TempDir* DemoFolder::home_ = nullptr;
std::string DemoFolder::lottoBytes_, DemoFolder::yearBytes_, DemoFolder::superBytes_;
std::vector<common::RecordEstrazione> DemoFolder::lotto_;
std::vector<common::RecordAnno> DemoFolder::years_;
std::vector<common::RecordSuperEnalotto> DemoFolder::super_;

TEST_F(DemoFolder, HoldsTheFolderTreeAndWholeRecords) {
    for (const char* name : {"Archivi", "Backup", "Dati", "Datiutente", "Formule", "Giocate",
                             "IniFile", "Lunghette", "Sistemi", "Tabelle", "Test"}) {
        EXPECT_TRUE(std::filesystem::is_directory(home_->path() / name)) << name;
    }
    // No settings file: the program writes its defaults on its first run. The help texts of
    // the Aurelan pack are shipped there, one topic per method.
    EXPECT_FALSE(std::filesystem::exists(home_->path() / "IniFile/Quintara11.ini"));
    const std::string aiuto = ReadFile(home_->path() / "IniFile/Help.ini");
    // The line break in front of each key accepts it only at the start of a line, so the same
    // bracketed number inside a help text does not count.
    for (const char* chiave : {"\r\n[32]", "\r\n[33]", "\r\n[34]", "\r\n[35]", "\r\n[44]"})
        EXPECT_NE(aiuto.find(chiave), std::string::npos) << chiave;

    // These remainders reveal a truncated last record, which Records() would have dropped. An
    // empty file passes them too, hence the minimum count further down.
    EXPECT_EQ(lottoBytes_.size() % 66, 0u);
    EXPECT_EQ(yearBytes_.size() % 12, 0u);
    EXPECT_EQ(superBytes_.size() % 20, 0u);
    EXPECT_GT(lotto_.size(), 10000u);
    EXPECT_EQ(super_.size(), lotto_.size());

    EXPECT_EQ(ReadFile(home_->path() / "Backup/Estrazioni.ind"), lottoBytes_);
    EXPECT_EQ(ReadFile(home_->path() / "Backup/anni.ind"), yearBytes_);
    EXPECT_EQ(ReadFile(home_->path() / "Backup/SuperEnalotto.ind"), superBytes_);
    // Beside the archive, the mark that tells the program its draws are the demo's.
    EXPECT_EQ(ReadFile(home_->path() / common::FileDimostrativo), common::SegnoDimostrativo(lotto_.front()));
    // Subfolders count as well as files, so a leftover of either kind changes the total.
    for (const auto& [folder, files] : {std::pair{"Archivi", 4}, {"Backup", 3}}) {
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home_->path() / folder),
                                std::filesystem::directory_iterator{}),
                  files)
            << "no temporary file is left in " << folder;
    }
}

TEST_F(DemoFolder, TheTipsFileIsInTheFolderAndBesideTheProgram) {
    const std::string tips = ReadFile(std::filesystem::path(QUINTARA_SOURCE_DIR) / "tools/quintara-demo/TIPOFDAY.TXT");
    EXPECT_EQ(demo::TipsFile(), tips);
    EXPECT_EQ(ReadFile(home_->path() / demo::kTipsFile), tips);
    const auto installato = std::filesystem::path(QUINTARA_BINARY_DIR) / "src/app/Dati/TIPOFDAY.TXT";
    // The copy beside the program is compared only where the program itself has been built; in
    // other build trees this part is skipped.
    if (std::filesystem::exists(std::filesystem::path(QUINTARA_BINARY_DIR) / "src/app/Quintara11")) {
        EXPECT_EQ(ReadFile(installato), tips) << "the build puts the tips beside the program";
    }
}

// The orthogonal systems develop in a fresh demo folder: it holds the table the program
// ships, and a table the user edited stays when the folder is written again.
TEST(DemoOrthogonalTable, TheShippedTableWrittenWhenAbsentAndKeptWhenPresent) {
    // This folder is separate from the fixture's because the test edits a file in it.
    TempDir home;
    demo::WriteDemoFolder(home.path(), demo::kDefaultSeed);
    const auto file = home / demo::kOrthogonalTableFile;
    const std::string spedita = ReadFile(std::filesystem::path(QUINTARA_SOURCE_DIR) / "src/bets/systems/Ortogonali.ini");
    EXPECT_EQ(demo::OrthogonalTable(), spedita);
    EXPECT_EQ(ReadFile(file), spedita);
    testsupport::WriteFile(file, "edited");
    demo::WriteDemoFolder(home.path(), demo::kDefaultSeed);
    EXPECT_EQ(ReadFile(file), "edited");
}

// Walks the archive once, comparing each draw with the one before it. Dates must rise strictly, so
// two draws on one date fail, and the number restarts from 1 at each change of year.
TEST_F(DemoFolder, LottoDrawsAscendWithTheirWeekdaysAndNumbersWithinTheYear) {
    EXPECT_EQ(Text(lotto_.front().Data, 8), "07011871");
    EXPECT_EQ(Text(lotto_.back().Data, 8), "12122026");
    for (std::size_t i = 0; i < lotto_.size(); ++i) {
        const auto& draw = lotto_[i];
        const auto date = DateOf(draw.Data);
        // Stops at an impossible date, because the weekday and the comparison of days below mean
        // nothing for one.
        ASSERT_TRUE(date.ok()) << "draw " << i + 1;
        EXPECT_EQ(draw.GiornoData, WeekdayDigit(date)) << "draw " << i + 1;
        EXPECT_EQ(draw.GiornoSettimana, draw.GiornoData) << "draw " << i + 1;
        if (i > 0) {
            ASSERT_LT(sys_days{DateOf(lotto_[i - 1].Data)}, sys_days{date}) << "draw " << i + 1;
        }
        // The test for i == 0 comes first, so the element before the first is never read.
        if (i == 0 || DateOf(lotto_[i - 1].Data).year() != date.year()) {
            EXPECT_EQ(draw.NumeroAnno, 1) << "draw " << i + 1;
        } else {
            EXPECT_EQ(draw.NumeroAnno, lotto_[i - 1].NumeroAnno + 1) << "draw " << i + 1;
        }
    }
    // Three draws a week in recent years: the number within the year passes 127.
    EXPECT_EQ(lotto_.back().NumeroAnno, 149);
}

// A draw added or missing early in the calendar moves every later index, so each pair here also
// guards the stretch before it.
TEST_F(DemoFolder, FixedDrawIndexesFallOnTheirDates) {
    const struct {
        int index;
        const char* date;
    } cases[] = {
        {3575, "08071939"},  // Cagliari and Genova begin
        {3862, "06011945"},  // first draw of 1945, where the 10eLotto table starts
        {3966, "04011947"},  // the first draw of the SuperEnalotto range
        {4122, "31121949"},  // the last draw before the tables' supported period
        {7441, "07052005"},  // the Nazionale begins, in May 2005
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(lotto_[c.index - 1].Data, 8), c.date) << "draw " << c.index;
    }
    EXPECT_EQ(Text(super_[3966 - 1].Data, 8), "04011947");
}

TEST_F(DemoFolder, WheelsDrawDistinctNumbersFromTheirFirstDraw) {
    // Element 0 is unused, so wheels 1 to 11 index the table directly, while Ruote starts from 0.
    // Wheel 2 begins at draw 174, wheels 3 and 5 at 3575, wheel 11 at 7441 and the others at draw
    // 1.
    const int firstDraw[12] = {0, 174, 3575, 1, 3575, 1, 1, 1, 1, 1, 1, 7441};
    for (std::size_t i = 0; i < lotto_.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        for (int wheel = 1; wheel <= 11; ++wheel) {
            const auto& numbers = lotto_[i].Ruote[wheel - 1];
            std::set<int> distinct(numbers, numbers + 5);
            if (index < firstDraw[wheel]) {
                // A wheel not yet drawing must hold five zeros: a single other number would put a
                // second element in the set.
                EXPECT_EQ(distinct, std::set<int>{0}) << "draw " << index << " wheel " << wheel;
            } else {
                // Five elements left out of five read means no repeats. The set is ordered, so its
                // first and last elements are the extremes to hold within 1 and 90.
                EXPECT_EQ(distinct.size(), 5u) << "draw " << index << " wheel " << wheel;
                EXPECT_GE(*distinct.begin(), 1) << "draw " << index << " wheel " << wheel;
                EXPECT_LE(*distinct.rbegin(), 90) << "draw " << index << " wheel " << wheel;
            }
        }
    }
}

TEST_F(DemoFolder, YearIndexPointsAtEachYearsFirstDraw) {
    // One record per year with no gaps: 156 in all, so that record k belongs to year 1871 + k.
    ASSERT_EQ(years_.size(), 2026u - 1871u + 1u);
    for (std::size_t k = 0; k < years_.size(); ++k) {
        const auto& record = years_[k];
        EXPECT_EQ(Text(record.Anno, 4), std::to_string(1871 + k));
        EXPECT_EQ(record.Fine, '\r');
        const std::string field = Text(record.PrimaEstrazione, 7);
        // The number is left-aligned and padded with blanks: "3966   " has its first blank at 4
        // and nothing but blanks after it. With no blank at all, digits is npos and the whole
        // field is taken as the number.
        const std::size_t digits = field.find(' ');
        EXPECT_EQ(field.find_first_not_of(' ', digits), std::string::npos) << field;
        const int first = std::stoi(field.substr(0, digits));
        // Both bounds stop the test, since first is used as an index just below.
        ASSERT_GE(first, 1);
        ASSERT_LE(first, static_cast<int>(lotto_.size()));
        // The year starts at offset 4 of the date. Together with number 1 within the year, it
        // proves that the index points at the opening draw and not at a later one of the same
        // year.
        EXPECT_EQ(Text(lotto_[first - 1].Data + 4, 4), Text(record.Anno, 4)) << field;
        EXPECT_EQ(lotto_[first - 1].NumeroAnno, 1) << field;
    }
    EXPECT_EQ(Text(years_[1947 - 1871].PrimaEstrazione, 7), "3966   ");
}

TEST_F(DemoFolder, SuperEnalottoFollowsTheLottoIndexAndDates) {
    for (std::size_t i = 0; i < super_.size(); ++i) {
        const auto& draw = super_[i];
        const int index = static_cast<int>(i) + 1;
        EXPECT_EQ(Text(draw.Data, 8), Text(lotto_[i].Data, 8)) << "draw " << index;
        EXPECT_EQ(draw.Concorso, lotto_[i].NumeroAnno) << "draw " << index;
        EXPECT_EQ(draw.GiornoData, lotto_[i].GiornoData) << "draw " << index;
        EXPECT_EQ(draw.GiornoSettimana, lotto_[i].GiornoSettimana) << "draw " << index;
        EXPECT_EQ(draw.Riserva, 0) << "draw " << index;

        std::set<int> numbers(draw.Numeri, draw.Numeri + 6);
        EXPECT_EQ(numbers.size(), 6u) << "draw " << index;
        // is_sorted accepts equal neighbours, so the order alone would not exclude a repeat; the
        // set size above does.
        EXPECT_TRUE(std::is_sorted(draw.Numeri, draw.Numeri + 6)) << "draw " << index;
        EXPECT_GE(*numbers.begin(), 1) << "draw " << index;
        EXPECT_LE(*numbers.rbegin(), 90) << "draw " << index;
        // The jolly must differ from the six numbers. The SuperStar below is held only to its
        // range and may equal any of them.
        EXPECT_TRUE(draw.Jolly >= 1 && draw.Jolly <= 90 && !numbers.count(draw.Jolly))
            << "draw " << index;
        if (index < 7441) {
            EXPECT_EQ(draw.SuperStar, 0) << "draw " << index;
        } else {
            EXPECT_TRUE(draw.SuperStar >= 1 && draw.SuperStar <= 90) << "draw " << index;
        }
    }
}

TEST_F(DemoFolder, SameSeedGivesSameBytesAndAnotherSeedOtherNumbers) {
    TempDir again;
    // Written to another path and at a later moment, so bytes that depended on the place or the
    // clock would differ.
    demo::WriteDemoFolder(again.path(), demo::kDefaultSeed);
    EXPECT_EQ(ReadFile(again / "Archivi/Estrazioni.ind"), lottoBytes_);
    EXPECT_EQ(ReadFile(again / "Archivi/anni.ind"), yearBytes_);
    EXPECT_EQ(ReadFile(again / "Archivi/SuperEnalotto.ind"), superBytes_);

    // Another seed must change the numbers but not the calendar: the loop expects equal dates and
    // counts the draws whose numbers are unchanged.
    const auto otherLotto = demo::MakeLottoArchive(demo::kDefaultSeed + 1);
    const auto otherSuper = demo::MakeSuperEnalottoArchive(otherLotto, demo::kDefaultSeed + 1);
    ASSERT_EQ(otherLotto.size(), lotto_.size());
    std::size_t sameLotto = 0, sameSuper = 0;
    for (std::size_t i = 0; i < lotto_.size(); ++i) {
        EXPECT_EQ(Text(otherLotto[i].Data, 8), Text(lotto_[i].Data, 8));
        // The comparison adds 1 only when all the wheels of the draw are identical; a single equal
        // wheel does not count.
        sameLotto += std::memcmp(otherLotto[i].Ruote, lotto_[i].Ruote, sizeof lotto_[i].Ruote) == 0;
        sameSuper += std::memcmp(otherSuper[i].Numeri, super_[i].Numeri, 6) == 0;
    }
    EXPECT_EQ(sameLotto, 0u);
    // Up to four equal sets of six are tolerated, while no Lotto draw may repeat in full.
    EXPECT_LT(sameSuper, 5u);
}

TEST(DemoCommand, RefusesBadArgumentsAndExistingArchives) {
    TempDir dir;
    const auto home = dir / "home";
    const auto archive = home / "Archivi/Estrazioni.ind";
    // A plain file stands where a parent folder would be needed, so "file/home" cannot be created.
    const auto blocker = dir / "file";
    testsupport::WriteFile(blocker, "x");

    // The cases share one folder and their order matters: the refused ones come first and must
    // leave no archive, seed 7 then writes it, the next run finds it there, and --force replaces
    // it. The value 4294967296 is 2^32, one more than 32 unsigned bits can hold.
    const struct {
        std::vector<std::string> args;
        int code;
        // An empty message is found in any output, so the successful cases are held to an empty
        // error stream further down.
        const char* message;  // expected in the error output
        bool written;         // the demo archive is there afterwards
    } cases[] = {
        {{}, 1, "usage: quintara-demo <folder>", false},
        {{home.string(), "--seed"}, 1, "--seed needs a whole number", false},
        {{home.string(), "--seed", "abc"}, 1, "--seed needs a whole number", false},
        {{home.string(), "--seed", "-1"}, 1, "--seed needs a whole number", false},
        {{home.string(), "--seed", "4294967296"}, 1, "--seed needs a whole number", false},
        {{home.string(), "--sed", "4"}, 1, "unexpected argument '--sed'", false},
        {{home.string(), home.string()}, 1, "unexpected argument", false},
        {{(blocker / "home").string()}, 1, "cannot create the folder", false},
        {{home.string(), "--seed", "7"}, 0, "", true},
        // A second run would overwrite the archive just written: refused, nothing touched.
        {{home.string()}, 1, "already exists; nothing was written", true},
        {{home.string(), "--force"}, 0, "", true},
    };
    // Bytes left by the latest successful run, which a refused run must find unchanged.
    std::string before;
    for (const auto& c : cases) {
        std::ostringstream out, err;
        const int code = demo::RunDemo(c.args, out, err);
        const std::string label = "case with " + std::to_string(c.args.size()) + " arguments, " +
                                  (c.args.empty() ? std::string() : c.args.back());
        EXPECT_EQ(code, c.code) << label;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << label << ": " << err.str();
        EXPECT_EQ(std::filesystem::exists(archive), c.written) << label;
        if (c.code == 1 && c.written) {
            EXPECT_EQ(ReadFile(archive), before) << label;
        }
        if (c.code == 0) {
            EXPECT_EQ(err.str(), "") << label;
            before = ReadFile(archive);
        }
    }
    // --force rewrote the archive with the default seed.
    const auto expected = demo::MakeLottoArchive(demo::kDefaultSeed);
    // The length is given explicitly because the records contain zero bytes, such as the wheels
    // not yet drawing, where a plain C string would end.
    EXPECT_EQ(before, std::string(reinterpret_cast<const char*>(expected.data()),
                                  expected.size() * sizeof expected[0]));
}

} // namespace
