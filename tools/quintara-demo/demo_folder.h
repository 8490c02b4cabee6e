#pragma once
// Seeded generator of a demo program folder: the folder tree, the Lotto archive with its year
// index, the SuperEnalotto archive and their backup copies. The same seed gives the same bytes
// on every machine, so a demo folder can be rebuilt at will.
#include "common/RecordAnno.h"
#include "common/RecordEstrazione.h"
#include "common/RecordSuperEnalotto.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace demo {

inline constexpr std::uint32_t kDefaultSeed = 1871;

// Draw indexes (from 1) that the program's analyses take as fixed points of the archive.
inline constexpr int kFirstDrawBari = 174;
inline constexpr int kFirstDrawCagliariGenova = 3575;
inline constexpr int kDraw1947 = 3966;  // 04/01/1947, the first draw of the SuperEnalotto range
inline constexpr int kFirstDrawNazionale = 7441;  // May 2005; the superstar starts with it too

// The folders the program expects under its own folder.
const std::vector<std::string>& FolderNames();

// The archive files the generator writes, relative to the program folder.
const std::vector<std::filesystem::path>& ArchiveFiles();

// Dates of every Lotto draw of the demo archive, oldest first.
std::vector<std::chrono::year_month_day> LottoDrawDates();

// The first draw index of wheel 1 (Bari) to 11 (Nazionale); earlier draws hold five zeros there.
int FirstDrawOfWheel(int wheel);

std::vector<common::RecordEstrazione> MakeLottoArchive(std::uint32_t seed);
std::vector<common::RecordAnno> MakeYearIndex(const std::vector<common::RecordEstrazione>& lotto);
// One SuperEnalotto record per Lotto draw, on the same index and date.
std::vector<common::RecordSuperEnalotto> MakeSuperEnalottoArchive(
    const std::vector<common::RecordEstrazione>& lotto, std::uint32_t seed);

// The prize table "Dati/Premio.ind" shipped with the program (src/bets/wagers/Premio.ind,
// built in): eleven 71-byte records, the standard Lotto prizes per unit of stake for 1 to 10
// numbers played, then the tax rate (8) and the franchise (500).
inline constexpr const char* kPrizeTableFile = "Dati/Premio.ind";
std::string MakePrizeTable();

// The ambi table "Dati/Datiambi.dat" shipped with the program: one number a line (CR LF), an
// ambo two lines, smaller number first. Line 1 and the separators 58, 149 and 238 name the
// section that follows; 2-57 the 28 vertibili (12-21 .. 78-87), 59-148 the 45 simmetrici
// (n, n + 45), 150-237 the 44 complementari (n, 90 - n), 239-328 the 45 ambi at distance 45
// (n, n + 45), 328 lines in all.
inline constexpr const char* kAmbiTableFile = "Dati/Datiambi.dat";
std::string MakeAmbiTable();

// The tips of the day "Dati/TIPOFDAY.TXT" shipped with the program (tools/quintara-demo/
// TIPOFDAY.TXT, built in): one tip a line, UTF-8.
inline constexpr const char* kTipsFile = "Dati/TIPOFDAY.TXT";

// The table of the orthogonal systems "Sistemi/Ortogonali.ini" shipped with the program
// (src/bets/systems/Ortogonali.ini, built in): for each count of numbers from 11 to 30 three
// lines, the sestine, cinquine and quartine to form.
inline constexpr const char* kOrthogonalTableFile = "Sistemi/Ortogonali.ini";
std::string OrthogonalTable();

// The help texts of the Aurelan method pack "IniFile/Help.ini": one topic per method, each
// opened by a line that begins with its key ("[32]", "[33]", "[34]", "[35]", "[44]") followed
// by its title, its text the lines up to the next key line; CR LF line ends, UTF-8.
inline constexpr const char* kHelpFile = "IniFile/Help.ini";
std::string MakeHelpFile();
std::string TipsFile();

// The formations file of the "Metodo Quarnel" "Formule/FormazioniQuarnelNew.txt": a title
// section of three elaborations ("TITOLO,name,tag,hits" lines up to "TITOLO\") and their
// tagged blocks of formations under group titles, CR LF lines.
inline constexpr const char* kFormazioniQuarnelFile = "Formule/FormazioniQuarnelNew.txt";
std::string MakeFormazioniQuarnel();

// Writes the whole folder, replacing any archive already there, with the mark that tells the
// program its Lotto archive is the demo's (common/ArchivioDimostrativo.h); the prize table, the tips, the ambi
// table and the orthogonal systems' table are written only when the folder has none, so a table the user edited stays. Throws std::runtime_error
// naming the file when a folder or file cannot be written; every file is replaced whole or
// left as it was.
void WriteDemoFolder(const std::filesystem::path& home, std::uint32_t seed);

// Writes the bytes through a temporary file renamed over the target once complete. Throws
// std::runtime_error naming the file when it cannot be written; the target is then as it was.
void WriteFileWhole(const std::filesystem::path& target, const std::string& bytes);

// The archive files (Archivi and Backup) that already exist under home.
std::vector<std::filesystem::path> ExistingArchives(const std::filesystem::path& home);

// The command line: quintara-demo <folder> [--seed N] [--force]; args without the program name.
// Returns the exit code: 0 written, 1 refused or failed (with a message on err).
int RunDemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace demo
