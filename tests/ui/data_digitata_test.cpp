// A typed date is read whole, in the forms a user types it, and refused in the program's words
// otherwise.
#include "ui/DataDigitata.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DataDigitata, ReadsEightFiguresOrDayMonthAndYearWithSeparators) {
    struct Caso {
        const char* testo;
        const char* data;       // as read, or null when refused
        const char* messaggio;  // when refused
    };
    const Caso casi[] = {
        {"31122020", "31/12/2020", nullptr},
        {"31/12/2020", "31/12/2020", nullptr},
        {" 5/3/2020 ", "05/03/2020", nullptr},
        {"05.03.2020", "05/03/2020", nullptr},
        {"5-3-2020", "05/03/2020", nullptr},
        {"29022000", "29/02/2000", nullptr},
        // A day its month lacks, a month past December: the calendar's own leap years.
        {"31062021", nullptr, ui::MessaggioDataErrata},
        {"29021900", nullptr, ui::MessaggioDataErrata},
        {"00012020", nullptr, ui::MessaggioDataErrata},
        {"01132020", nullptr, ui::MessaggioDataErrata},
        {"01010099", nullptr, ui::MessaggioDataErrata},
        // Typed in part, a year of two figures, no date at all.
        {"0503", nullptr, ui::MessaggioFormatoData},
        {"05/03/", nullptr, ui::MessaggioFormatoData},
        {"050321", nullptr, ui::MessaggioFormatoData},
        {"5/3/21", nullptr, ui::MessaggioFormatoData},
        {"123/3/2021", nullptr, ui::MessaggioFormatoData},
        {"311220201", nullptr, ui::MessaggioFormatoData},
        {"oggi", nullptr, ui::MessaggioFormatoData},
        {"", nullptr, ui::MessaggioFormatoData},
    };
    for (const Caso& c : casi) {
        const ui::DataDigitata d = ui::LeggiDataDigitata(c.testo);
        if (c.data) {
            ASSERT_TRUE(d.valida) << c.testo;
            EXPECT_EQ(vb::FormatData(d.serial), c.data) << c.testo;
        } else {
            EXPECT_FALSE(d.valida) << c.testo;
            EXPECT_EQ(d.messaggio, c.messaggio) << c.testo;
        }
    }
}

} // namespace
