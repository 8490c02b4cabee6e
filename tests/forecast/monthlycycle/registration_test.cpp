/*
 * Registers the forecast windows on a reset app, then checks that the menu entry's window name has
 * a form.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

// The monthly-cycle window is registered, so "Metodo "Kerrow"" is enabled.
TEST(ForecastMonthlyCycleWindows, MenuEntryFindsItsWindow) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (e.window != std::string_view("frmMetodoBrenvoli")) continue;
        trovata = true;
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
    }
    // Fails when no entry matches, since the loop would then check nothing.
    EXPECT_TRUE(trovata);
    ui::app().Reset();
}
