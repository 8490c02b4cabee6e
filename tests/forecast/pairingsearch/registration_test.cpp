/*
 * Registers the forecast windows into a reset application, then requires each listed window to
 * appear in the menu table and have a registered form.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

// The main menu enables an entry when its window is registered.
TEST(ForecastPairingSearchWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    EXPECT_TRUE(ui::app().HasForm("frmVisualizzaEstrazScelte"));
    for (const char* finestra : {"frmMorvela", "frmCapogiocoAbbinamenti"}) {
        bool trovata = false;
        for (const shell::MenuEntry& e : shell::MenuEntries()) {
            if (e.window != std::string_view(finestra)) continue;
            trovata = true;
            EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
        }
        // Without this, a window absent from the menu table would pass, because the check inside
        // the loop would never run.
        EXPECT_TRUE(trovata) << finestra;
    }
    ui::app().Reset();
}
