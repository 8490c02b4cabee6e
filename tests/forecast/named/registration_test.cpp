#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

// The main menu enables an entry when its window is registered.
TEST(ForecastNamedWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    EXPECT_TRUE(ui::app().HasForm("frmGrafico3Per1"));
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (e.window != std::string_view("frmStatistica3per1")) continue;
        trovata = true;
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
    }
    EXPECT_TRUE(trovata) << "Tris per tre is on the menu";
    ui::app().Reset();
}
