// The demo program folder.
//
// Lotto calendar: a draw every Saturday from 07/01/1871; Wednesday and Saturday from
// 05/02/1997; Tuesday, Thursday and Saturday from 21/06/2005; the last draw is Saturday
// 12/12/2026, a fixed date so that a seed always gives the same bytes. The weekly stretch
// puts 08/07/1939 on draw 3575 (Cagliari and Genova begin), the first draw of 1945 on 3862,
// 04/01/1947 on 3966 and the last draw of 1949 on 4122, the fixed points the analyses assume.
// Wednesday draws begin a few weeks earlier than they really did so that the Nazionale's
// first draw, 7441, falls in May 2005 as the program says. Bari draws from 174.
//
// SuperEnalotto: the analyses read the archive only from record 3966, which the program pairs
// with 04/01/1947 exactly as it does in the Lotto archive, and its draws have always followed
// the Lotto calendar (its predecessor drew on the Lotto dates, and since 03/12/1997 it draws on
// the Lotto days). So the archive holds one record per Lotto draw, on the same index and date,
// with the same number within the year; the records below 3966 are filled the same way and
// merely never read. Each record has six distinct numbers in ascending order and a jolly
// outside them; the superstar begins with the Nazionale's first draw (May 2005).
//
// Numbers come from splitmix64 of our own, never from a standard distribution, whose output
// differs between library versions: the same seed must give the same folder everywhere.
#include "quintara-demo/demo_folder.h"

#include "common/ArchivioDimostrativo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace demo {
namespace {

using namespace std::chrono;

constexpr year_month_day kFirstDrawDate{year{1871}, January, day{7}};
constexpr year_month_day kWednesdayDrawsFrom{year{1997}, February, day{5}};
constexpr year_month_day kTuesdayThursdayDrawsFrom{year{2005}, June, day{21}};
constexpr year_month_day kLastDrawDate{year{2026}, December, day{12}};

constexpr int kWheels = 11;
constexpr int kNazionale = 11;

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t state) : state_(state) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number from 1 to 90, from the high 32 bits by multiply and shift (no modulo bias worth
    // the name, and no library involved).
    std::uint8_t Number() {
        return static_cast<std::uint8_t>((((Next() >> 32) * 90) >> 32) + 1);
    }

private:
    std::uint64_t state_;
};

// Separate streams for the two games, so that the SuperEnalotto numbers do not shift when the
// Lotto part changes.
SplitMix64 Stream(std::uint32_t seed, std::uint64_t game) {
    return SplitMix64((std::uint64_t{seed} << 8) | game);
}

// Fills out with distinct numbers 1..90, also distinct from the ones in taken.
template <std::size_t N>
void DrawDistinct(SplitMix64& rng, std::array<std::uint8_t, N>& out, std::array<bool, 91>& taken) {
    for (auto& number : out) {
        std::uint8_t candidate = rng.Number();
        while (taken[candidate]) candidate = rng.Number();
        taken[candidate] = true;
        number = candidate;
    }
}

bool IsDrawDay(sys_days date) {
    const weekday w{date};
    if (w == Saturday) return true;
    if (date >= sys_days{kTuesdayThursdayDrawsFrom}) return w == Tuesday || w == Thursday;
    if (date >= sys_days{kWednesdayDrawsFrom}) return w == Wednesday;
    return false;
}

// "1" = Sunday ... "7" = Saturday.
char WeekdayDigit(const year_month_day& date) {
    return static_cast<char>('1' + weekday{sys_days{date}}.c_encoding());
}

void PutDigits(char* out, int width, int value) {
    for (int i = width - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
}

void PutDate(char (&field)[8], const year_month_day& date) {
    PutDigits(field, 2, static_cast<int>(static_cast<unsigned>(date.day())));
    PutDigits(field + 2, 2, static_cast<int>(static_cast<unsigned>(date.month())));
    PutDigits(field + 4, 4, static_cast<int>(date.year()));
}

int YearOf(const char (&field)[8]) {
    int value = 0;
    std::from_chars(field + 4, field + 8, value);
    return value;
}

template <typename Record>
std::string Bytes(const std::vector<Record>& records) {
    return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

bool ParseSeed(const std::string& text, std::uint32_t& seed) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, seed);
    return !text.empty() && ec == std::errc{} && end == last;
}

} // namespace

// The temporary file is renamed over the target only once it is complete, so an interrupted
// run never leaves half an archive behind. Neither held nor checked: the generator makes a new demo
// folder before any program runs on it, so there is no other program's file to keep.
void WriteFileWhole(const std::filesystem::path& target, const std::string& bytes) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + target.string());
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot write " + target.string() + ": " + ec.message());
    }
}

const std::vector<std::string>& FolderNames() {
    static const std::vector<std::string> names{"Archivi", "Backup",  "Dati",      "Datiutente",
                                                "Formule", "Giocate", "IniFile",   "Lunghette",
                                                "Sistemi", "Tabelle", "Test"};
    return names;
}

const std::vector<std::filesystem::path>& ArchiveFiles() {
    static const std::vector<std::filesystem::path> files{
        "Archivi/Estrazioni.ind", "Archivi/anni.ind", "Archivi/SuperEnalotto.ind",
        "Backup/Estrazioni.ind",  "Backup/anni.ind",  "Backup/SuperEnalotto.ind"};
    return files;
}

std::vector<year_month_day> LottoDrawDates() {
    std::vector<year_month_day> dates;
    dates.reserve(11000);
    for (sys_days d{kFirstDrawDate}; d <= sys_days{kLastDrawDate}; d += days{1}) {
        if (IsDrawDay(d)) dates.emplace_back(d);
    }
    return dates;
}

int FirstDrawOfWheel(int wheel) {
    switch (wheel) {
    case 1: return kFirstDrawBari;
    case 2:
    case 4: return kFirstDrawCagliariGenova;
    case kNazionale: return kFirstDrawNazionale;
    default: return 1;
    }
}

std::vector<common::RecordEstrazione> MakeLottoArchive(std::uint32_t seed) {
    SplitMix64 rng = Stream(seed, 1);
    const auto dates = LottoDrawDates();
    std::vector<common::RecordEstrazione> archive(dates.size());
    int numberInYear = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const auto& date = dates[i];
        const int index = static_cast<int>(i) + 1;
        numberInYear = (i > 0 && dates[i - 1].year() == date.year()) ? numberInYear + 1 : 1;

        auto& record = archive[i];
        record.GiornoSettimana = WeekdayDigit(date);
        record.GiornoData = record.GiornoSettimana;
        record.NumeroAnno = static_cast<std::uint8_t>(numberInYear);
        PutDate(record.Data, date);
        for (int wheel = 1; wheel <= kWheels; ++wheel) {
            std::array<std::uint8_t, 5> numbers{};
            if (index >= FirstDrawOfWheel(wheel)) {
                std::array<bool, 91> taken{};
                DrawDistinct(rng, numbers, taken);
            }
            std::copy(numbers.begin(), numbers.end(), record.Ruote[wheel - 1]);
        }
    }
    return archive;
}

std::vector<common::RecordAnno> MakeYearIndex(const std::vector<common::RecordEstrazione>& lotto) {
    std::vector<common::RecordAnno> index;
    for (std::size_t i = 0; i < lotto.size(); ++i) {
        const int year = YearOf(lotto[i].Data);
        if (i > 0 && YearOf(lotto[i - 1].Data) == year) continue;
        common::RecordAnno record;
        std::memcpy(record.Anno, lotto[i].Data + 4, 4);
        std::memset(record.PrimaEstrazione, ' ', sizeof record.PrimaEstrazione);
        const std::string first = std::to_string(i + 1);
        std::memcpy(record.PrimaEstrazione, first.data(), first.size());
        record.Fine = '\r';
        index.push_back(record);
    }
    return index;
}

std::vector<common::RecordSuperEnalotto> MakeSuperEnalottoArchive(
    const std::vector<common::RecordEstrazione>& lotto, std::uint32_t seed) {
    SplitMix64 rng = Stream(seed, 2);
    std::vector<common::RecordSuperEnalotto> archive(lotto.size());
    for (std::size_t i = 0; i < lotto.size(); ++i) {
        const auto& draw = lotto[i];
        auto& record = archive[i];
        record.Concorso = draw.NumeroAnno;
        std::memcpy(record.Data, draw.Data, sizeof record.Data);

        std::array<bool, 91> taken{};
        std::array<std::uint8_t, 6> six{};
        DrawDistinct(rng, six, taken);
        std::sort(six.begin(), six.end());
        std::copy(six.begin(), six.end(), record.Numeri);
        std::array<std::uint8_t, 1> jolly{};
        DrawDistinct(rng, jolly, taken);
        record.Jolly = jolly[0];
        // The superstar comes from its own urn, so it may repeat one of the six.
        record.SuperStar = static_cast<int>(i) + 1 >= kFirstDrawNazionale ? rng.Number() : std::uint8_t{0};

        record.GiornoSettimana = draw.GiornoSettimana;
        record.GiornoData = draw.GiornoData;
        record.Riserva = 0;
    }
    return archive;
}

std::string MakePrizeTable() {
    static constexpr unsigned char kTable[] = {
#include "TabellaPremio.inc"
    };
    return std::string(reinterpret_cast<const char*>(kTable), sizeof kTable);
}

std::string TipsFile() {
    static constexpr unsigned char kTips[] = {
#include "TipsDelGiorno.inc"
    };
    return std::string(reinterpret_cast<const char*>(kTips), sizeof kTips);
}

std::string OrthogonalTable() {
    static constexpr unsigned char kTable[] = {
#include "TabellaOrtogonali.inc"
    };
    return std::string(reinterpret_cast<const char*>(kTable), sizeof kTable);
}

std::string MakeAmbiTable() {
    std::string text;
    auto line = [&text](const std::string& s) { text += s + "\r\n"; };
    auto ambo = [&line](int a, int b) {
        line(std::to_string(a));
        line(std::to_string(b));
    };
    line(" VERTIBILI");
    for (int i = 1; i <= 7; ++i)
        for (int j = i + 1; j <= 8; ++j) ambo(10 * i + j, 10 * j + i);
    line(" SIMMETRICI");
    for (int n = 1; n <= 45; ++n) ambo(n, n + 45);
    line(" COMPLEMENTARI");
    for (int n = 1; n <= 44; ++n) ambo(n, 90 - n);
    line(" DISTANZA 45");
    for (int n = 1; n <= 45; ++n) ambo(n, n + 45);
    return text;
}

std::string MakeHelpFile() {
    static constexpr unsigned char kText[] = {
#include "TestoAiutoAurelan.inc"
    };
    return std::string(reinterpret_cast<const char*>(kText), sizeof kText);
}

std::string MakeFormazioniQuarnel() {
    std::string text;
    const auto line = [&text](const std::string& l) { text += l + "\r\n"; };
    line("Formazioni numeriche per il Metodo Quarnel");
    line("TITOLO,Ambi diametrali e terzine per ambo,AMBO,2");
    line("TITOLO,Cinquine per ambata,AMBATA,1");
    line("TITOLO,Cinquine per terno,TERNO,3");
    line("TITOLO\\");
    line("<AMBO>");
    line("[Ambi diametrali]");
    for (int n = 1; n <= 45; ++n) line(std::to_string(n) + "-" + std::to_string(n + 45));
    line("[Terzine simmetriche]");
    for (int n = 1; n <= 30; ++n)
        line(std::to_string(n) + "-" + std::to_string(n + 30) + "-" + std::to_string(n + 60));
    line("FINE");
    line("<AMBATA>,<TERNO>");
    line("[Cinquine pentagonali]");
    for (int n = 1; n <= 18; ++n) {
        std::string f;
        for (int k = 0; k < 5; ++k) f += (k ? "-" : "") + std::to_string(n + 18 * k);
        line(f);
    }
    line("[Decine naturali]");
    for (int d = 0; d < 9; ++d) {
        std::string f;
        for (int k = 1; k <= 10; ++k) f += (k > 1 ? "-" : "") + std::to_string(10 * d + k);
        line(f);
    }
    line("FINE");
    return text;
}

void WriteDemoFolder(const std::filesystem::path& home, std::uint32_t seed) {
    for (const auto& name : FolderNames()) {
        std::error_code ec;
        std::filesystem::create_directories(home / name, ec);
        if (ec || !std::filesystem::is_directory(home / name)) {
            throw std::runtime_error("cannot create the folder " + (home / name).string() +
                                     (ec ? ": " + ec.message() : std::string()));
        }
    }
    const auto lotto = MakeLottoArchive(seed);
    const std::string files[] = {Bytes(lotto), Bytes(MakeYearIndex(lotto)),
                                 Bytes(MakeSuperEnalottoArchive(lotto, seed))};
    const auto& targets = ArchiveFiles();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        WriteFileWhole(home / targets[i], files[i % 3]);
    }
    // The mark that tells the program these draws are invented, tied to the archive just written.
    WriteFileWhole(home / common::FileDimostrativo, common::SegnoDimostrativo(lotto.front()));
    std::error_code ec;
    if (!std::filesystem::exists(home / kPrizeTableFile, ec)) {
        WriteFileWhole(home / kPrizeTableFile, MakePrizeTable());
    }
    if (!std::filesystem::exists(home / kAmbiTableFile, ec)) {
        WriteFileWhole(home / kAmbiTableFile, MakeAmbiTable());
    }
    if (!std::filesystem::exists(home / kTipsFile, ec)) {
        WriteFileWhole(home / kTipsFile, TipsFile());
    }
    if (!std::filesystem::exists(home / kOrthogonalTableFile, ec)) {
        WriteFileWhole(home / kOrthogonalTableFile, OrthogonalTable());
    }
    if (!std::filesystem::exists(home / kHelpFile, ec)) {
        WriteFileWhole(home / kHelpFile, MakeHelpFile());
    }
    if (!std::filesystem::exists(home / kFormazioniQuarnelFile, ec)) {
        WriteFileWhole(home / kFormazioniQuarnelFile, MakeFormazioniQuarnel());
    }
}

std::vector<std::filesystem::path> ExistingArchives(const std::filesystem::path& home) {
    std::vector<std::filesystem::path> found;
    for (const auto& file : ArchiveFiles()) {
        std::error_code ec;
        if (std::filesystem::exists(home / file, ec)) found.push_back(home / file);
    }
    return found;
}

int RunDemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    static const char* const kUsage = "usage: quintara-demo <folder> [--seed N] [--force]\n";
    std::filesystem::path home;
    std::uint32_t seed = kDefaultSeed;
    bool force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--force") {
            force = true;
        } else if (arg == "--seed") {
            if (i + 1 == args.size() || !ParseSeed(args[i + 1], seed)) {
                err << "quintara-demo: --seed needs a whole number from 0 to 4294967295\n" << kUsage;
                return 1;
            }
            ++i;
        } else if (arg.starts_with("-") || !home.empty()) {
            err << "quintara-demo: unexpected argument '" << arg << "'\n" << kUsage;
            return 1;
        } else {
            home = arg;
        }
    }
    if (home.empty()) {
        err << kUsage;
        return 1;
    }
    if (!force) {
        const auto existing = ExistingArchives(home);
        if (!existing.empty()) {
            err << "quintara-demo: " << existing.front().string()
                << " already exists; nothing was written (use --force to replace the archives)\n";
            return 1;
        }
    }
    try {
        WriteDemoFolder(home, seed);
    } catch (const std::exception& e) {
        err << "quintara-demo: " << e.what() << '\n';
        return 1;
    }
    out << "Demo program folder written to " << home.string() << " (seed " << seed << ")\n";
    return 0;
}

} // namespace demo
