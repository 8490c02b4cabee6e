#pragma once
// A date as a user types it into a date picker, on the screen or through the scenario runner:
// read whole, as the user wrote it, never field by field over the date shown before.
#include <cstdint>
#include <string_view>

namespace ui {

// The program's words for a date it cannot read: the text is no date of day, month and
// four-figure year; the day or the month is not one of the calendar's.
extern const char* const MessaggioFormatoData;
extern const char* const MessaggioDataErrata;

struct DataDigitata {
    bool valida = false;
    std::int32_t serial = 0;             // the date, when valida
    const char* messaggio = nullptr;     // why it is refused, when not
};

// Eight figures "ddmmyyyy", or day, month and year with separators between them ("/", "." or
// "-"; one or two figures for the day and the month, four for the year). A text of either form
// with a day its month lacks, or a month above 12, is refused with MessaggioDataErrata; any
// other text (a year of two figures, a date typed in part) with MessaggioFormatoData.
DataDigitata LeggiDataDigitata(std::string_view testo);

// A character that separates the day, the month and the year of a typed date.
bool SeparatoreData(char c);

} // namespace ui
