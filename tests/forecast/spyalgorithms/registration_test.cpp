/*
 * Registers the forecast windows on a reset app and checks that the frmStrivon menu entry has its
 * caption and a form behind it.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

// The spy algorithm search is registered, so "Strivon 2" is enabled.
TEST(ForecastStrivonWindows, MenuEntryFindsItsWindow) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (e.window != std::string_view("frmStrivon")) continue;
        trovata = true;
        EXPECT_EQ(std::string(e.caption), "Strivon 2");
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
    }
    // Without this check, a menu table lacking frmStrivon would pass untested.
    EXPECT_TRUE(trovata);
    ui::app().Reset();
}
