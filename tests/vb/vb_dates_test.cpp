/*
 * Checks day serials, which count from 30/12/1899 as day 0 and run from 1/1/100 to 31/12/9999, and
 * the functions that build, split, parse and print them. DateSerial and SplitDate are tested as
 * inverses of each other, and DateSerial also supplies expected values for its own out-of-range
 * months and days. Italian month and weekday names come last.
 */
#include "vb/vb.h"

#include <gtest/gtest.h>

namespace {

// Months and days out of range carry over: day 0 of March 2024 is 29 February, 45351. Years 5 and
// 29 fall in the 2000s, 30 and 99 in the 1900s, while 100 is taken as it stands.
TEST(VbDates, DateSerialTable) {
    struct Case {
        int year, month, day;
        std::int32_t serial;
    } cases[] = {
        {1899, 12, 30, 0},  {1899, 12, 31, 1},    {1900, 1, 1, 2},     {1900, 3, 1, 61},
        {1871, 1, 1, -10590}, {2000, 1, 1, 36526}, {2024, 2, 29, 45351}, {100, 1, 1, -657434},
        {9999, 12, 31, 2958465},
        // Normalisation of months and days out of range.
        {2023, 13, 1, vb::DateSerial(2024, 1, 1)},  {2024, 3, 0, 45351},
        {2024, 1, 32, vb::DateSerial(2024, 2, 1)},  {2024, 0, 1, vb::DateSerial(2023, 12, 1)},
        {2024, -1, 1, vb::DateSerial(2023, 11, 1)}, {2024, 1, -1, vb::DateSerial(2023, 12, 30)},
        {2023, 25, 1, vb::DateSerial(2025, 1, 1)},
        // Two-digit years.
        {99, 1, 1, vb::DateSerial(1999, 1, 1)},     {5, 1, 1, vb::DateSerial(2005, 1, 1)},
        {30, 1, 1, vb::DateSerial(1930, 1, 1)},     {29, 12, 31, vb::DateSerial(2029, 12, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::DateSerial(c.year, c.month, c.day), c.serial) << c.day << '/' << c.month << '/' << c.year;
    EXPECT_THROW(vb::DateSerial(10000, 1, 1), vb::Overflow);
    // The range is checked on the resulting date: one day past either end overflows, although the
    // year passed in is allowed.
    EXPECT_THROW(vb::DateSerial(9999, 12, 32), vb::Overflow);
    EXPECT_THROW(vb::DateSerial(100, 1, 0), vb::Overflow);
}

TEST(VbDates, SplitDateRoundTrips) {
    // Steps of 97 days sample some 37,000 dates over the whole range, so leap years and negative
    // serials are both met.
    for (std::int32_t serial = -657434; serial <= 2958465; serial += 97) {
        int y = 0, m = 0, d = 0;
        vb::SplitDate(serial, y, m, d);
        ASSERT_EQ(vb::DateSerial(y, m, d), serial) << serial;
        ASSERT_GE(d, 1);
        ASSERT_LE(d, vb::DaysInMonth(y, m));
    }
    int y = 0, m = 0, d = 0;
    vb::SplitDate(-10590, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18710101);
}

// Sunday is 1 and Saturday 7. Serials before day 0 need a remainder brought back above zero, since
// % in C++ gives a negative one: -1 has to be 6, a Friday.
TEST(VbDates, WeekdayTable) {
    struct Case {
        std::int32_t serial;
        int weekday;
    } cases[] = {
        {0, 7}, {1, 1}, {2, 2}, {-1, 6}, {-10590, 1}, {45457, 6}, {36526, 7}, {-657434, 6},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Weekday(c.serial), c.weekday) << c.serial;
}

// 1900 is not a leap year and 2000 is. A month outside 1 to 12 gives 0 days and no exception.
TEST(VbDates, DaysInMonthTable) {
    struct Case {
        int year, month, days;
    } cases[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2024, 4, 30},
                 {2024, 12, 31}, {2024, 0, 0}, {2024, 13, 0}};
    for (const auto& c : cases) EXPECT_EQ(vb::DaysInMonth(c.year, c.month), c.days) << c.month << '/' << c.year;
}

// Day and month take one or two digits, the year exactly four, with slashes and nothing around
// them. Unlike DateSerial, parsing does not carry over: 29/02/2023 is refused, not read as 1
// March. So is the year 0099, which DateSerial would take as 1999.
TEST(VbDates, ParseDataTable) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t serial;
    } cases[] = {
        {"1/1/2000", true, 36526},   {"01/01/2000", true, 36526}, {"29/02/2024", true, 45351},
        {"1/1/1871", true, -10590},  {"31/12/9999", true, 2958465}, {"30/12/1899", true, 0},
        {"29/02/2023", false, 0},    {"31/04/2024", false, 0},    {"29/02/1900", false, 0},
        {"1/1/00", false, 0},        {"1/1/20000", false, 0},     {"001/1/2000", false, 0},
        {"1/001/2000", false, 0},    {"1-1-2000", false, 0},      {" 1/1/2000", false, 0},
        {"1/1/2000 ", false, 0},     {"a/1/2000", false, 0},      {"0/1/2000", false, 0},
        {"1/0/2000", false, 0},      {"1/13/2000", false, 0},     {"32/1/2000", false, 0},
        {"", false, 0},              {"1//2000", false, 0},       {"1/1/", false, 0},
        {"+1/1/2000", false, 0},     {"1/1/0099", false, 0},      {"1/1/2000/", false, 0},
        {"1/1/20a0", false, 0},      {"/1/2000", false, 0},
    };
    for (const auto& c : cases) {
        // A marker value: a refused text has to leave the caller's variable as it was.
        std::int32_t serial = 12345;
        EXPECT_EQ(vb::ParseData(c.text, serial), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(serial, c.ok ? c.serial : 12345) << '"' << c.text << '"';
    }
}

TEST(VbDates, FormatDataTable) {
    struct Case {
        std::int32_t serial;
        const char* text;
    } cases[] = {
        {0, "30/12/1899"}, {45331, "09/02/2024"}, {-10590, "01/01/1871"}, {-657434, "01/01/0100"},
        {2958465, "31/12/9999"},
    };
    // Day and month are padded to two digits and the year to four, so year 100 prints as 0100.
    for (const auto& c : cases) EXPECT_EQ(vb::FormatData(c.serial), c.text) << c.serial;
}

TEST(VbNames, MonthsAndWeekdays) {
    const char* months[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                            "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const char* shortMonths[] = {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(vb::NomeMese(m), months[m - 1]);
        EXPECT_EQ(vb::NomeMeseBreve(m), shortMonths[m - 1]);
        EXPECT_EQ(vb::NomeMese(m).substr(0, 3), vb::NomeMeseBreve(m));
    }
    const char* days[] = {"Domenica", "Luned\xC3\xAC",  "Marted\xC3\xAC", "Mercoled\xC3\xAC",
                          "Gioved\xC3\xAC", "Venerd\xC3\xAC", "Sabato"};
    const char* shortDays[] = {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"};
    // Day 1 is Sunday, the same numbering Weekday returns.
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(vb::NomeGiorno(d), days[d - 1]);
        EXPECT_EQ(vb::NomeGiornoBreve(d), shortDays[d - 1]);
    }
    // Numbers outside the range give an empty name, so a caller gets no error to catch.
    for (int bad : {0, 13, -1}) {
        EXPECT_EQ(vb::NomeMese(bad), "");
        EXPECT_EQ(vb::NomeMeseBreve(bad), "");
    }
    for (int bad : {0, 8, -1}) {
        EXPECT_EQ(vb::NomeGiorno(bad), "");
        EXPECT_EQ(vb::NomeGiornoBreve(bad), "");
    }
}

} // namespace
