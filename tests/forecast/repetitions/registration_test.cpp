/*
 * Registers the forecast windows on a freshly reset ui::app(), then follows one menu caption to
 * its form name and looks that name up among the registered forms.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <string>

// The "Trevanza" entry of the methods menu opens the repetition window.
TEST(ForecastRepetitionsWindows, MenuEntryFindsItsWindow) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (std::string(e.caption) != "Trevanza") continue;
        trovata = true;
        EXPECT_EQ(std::string(e.window), "frmTrevanza");
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window)));
    }
    // The checks sit inside the loop, so a menu without the caption would pass unnoticed but for
    // this flag.
    EXPECT_TRUE(trovata);
    ui::app().Reset();
}
