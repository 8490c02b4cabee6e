// Date serials, the strict date text and the fixed Italian names.
#include "vb/vb.h"

#include <array>

namespace vb {

namespace {

// Days from 1/1/1970 in the proleptic Gregorian calendar (H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years start in March here, so January and February belong to the year before and the leap
    // day falls last.
    y -= m <= 2;
    // Rounds the era down for negative years as well: y = -1 gives -400 / 400 = -1, which keeps
    // yoe within 0..399.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    // Days before a month counted from March = 0: for April (153 * 1 + 2) / 5 = 31, the length of
    // March.
    std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days; 719468 is the distance from 1/3/0000 to 1/1/1970.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // The corrections take out the leap days first, so the last day of a leap year doesn't spill
    // into the next year.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the March start: January and February go back to the following civil year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

constexpr std::int64_t kEpoch = -25569; // 30/12/1899 in days from 1/1/1970

std::int64_t Serial(std::int64_t year, int month, int day) { return DaysFromCivil(year, month, day) - kEpoch; }

// Rounds towards minus infinity where / rounds towards zero: FloorDiv(-1, 12) is -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The number a run of digits spells; false when the text is empty or not all digits.
bool Digits(std::string_view text, int& value) {
    // An empty text leaves value as it was; a bad character leaves the part read so far. There is
    // no overflow check: ParseData limits the lengths before it calls.
    if (text.empty()) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string ZeroPadded(int n, std::size_t width) {
    std::string text = std::to_string(n);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Counts from 1; an index outside 1..N gives an empty text.
template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, int index) {
    return index >= 1 && index <= static_cast<int>(N) ? names[static_cast<std::size_t>(index - 1)] : "";
}

constexpr std::array<const char*, 12> kMesi = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                               "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
constexpr std::array<const char*, 12> kMesiBrevi = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu",
                                                    "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
// Sunday comes first, to match the 1..7 that Weekday returns.
constexpr std::array<const char*, 7> kGiorni = {"Domenica", "Luned\u00ec",  "Marted\u00ec", "Mercoled\u00ec",
                                                "Gioved\u00ec", "Venerd\u00ec", "Sabato"};
constexpr std::array<const char*, 7> kGiorniBrevi = {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};

} // namespace

// Month and day may lie outside their usual ranges and carry over: (2023, 14, 0) becomes February
// 2024, then one day before its first, 31/1/2024. A result outside 1/1/100..31/12/9999 throws
// Overflow.
std::int32_t DateSerial(int year, int month, int day) {
    std::int64_t y = year;
    // Two-digit years are placed in 1930..2029 before the month carries, so (30, 0, 1) is
    // 1/12/1929.
    if (y >= 0 && y <= 29) y += 2000;
    else if (y >= 30 && y <= 99) y += 1900;
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    y += FloorDiv(m0, 12);
    auto m = static_cast<int>(m0 - FloorDiv(m0, 12) * 12) + 1;
    // The sum stays in 64 bits, so an extreme day is caught by the range check before the cast
    // narrows it.
    std::int64_t serial = Serial(y, m, 1) + day - 1;
    if (serial < Serial(100, 1, 1) || serial > Serial(9999, 12, 31)) throw Overflow{};
    return static_cast<std::int32_t>(serial);
}

void SplitDate(std::int32_t serial, int& year, int& month, int& day) {
    CivilFromDays(serial + kEpoch, year, month, day);
}

// Sunday is 1 and Saturday 7. The second % 7 brings the negative remainders of serials before the
// epoch back into 0..6.
int Weekday(std::int32_t serial) {
    // Serial 0 (30/12/1899) was a Saturday.
    return static_cast<int>(((static_cast<std::int64_t>(serial) + 6) % 7 + 7) % 7) + 1;
}

// An invalid month has 0 days, which ParseData relies on to refuse it.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Takes day and month of one or two digits and a year of exactly four. serial is written only on
// success.
bool ParseData(std::string_view text, std::int32_t& serial) {
    std::size_t slash1 = text.find('/');
    std::size_t slash2 = slash1 == std::string_view::npos ? slash1 : text.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos) return false;
    std::string_view dd = text.substr(0, slash1);
    std::string_view mm = text.substr(slash1 + 1, slash2 - slash1 - 1);
    // A third slash ends up in this part and fails its length or digit check.
    std::string_view yyyy = text.substr(slash2 + 1);
    int day = 0, month = 0, year = 0;
    if (dd.size() > 2 || mm.size() > 2 || yyyy.size() != 4) return false;
    if (!Digits(dd, day) || !Digits(mm, month) || !Digits(yyyy, year)) return false;
    // Years below 100 are refused rather than moved into a century as DateSerial does.
    if (year < 100 || day < 1 || day > DaysInMonth(year, month)) return false;
    serial = static_cast<std::int32_t>(Serial(year, month, day));
    return true;
}

std::string FormatData(std::int32_t serial) {
    int year = 0, month = 0, day = 0;
    SplitDate(serial, year, month, day);
    return ZeroPadded(day, 2) + "/" + ZeroPadded(month, 2) + "/" + ZeroPadded(year, 4);
}

std::string NomeMese(int month) { return Pick(kMesi, month); }
std::string NomeMeseBreve(int month) { return Pick(kMesiBrevi, month); }
std::string NomeGiorno(int weekday) { return Pick(kGiorni, weekday); }
std::string NomeGiornoBreve(int weekday) { return Pick(kGiorniBrevi, weekday); }

} // namespace vb
