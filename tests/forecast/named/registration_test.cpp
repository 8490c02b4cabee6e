/*
 * Registers the forecast windows on an emptied application, then checks them by two fixed form
 * names and by the window names the menu entries carry.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>

// The main menu enables an entry when its window is registered.
TEST(ForecastNamedWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    EXPECT_TRUE(ui::app().HasForm("frmGrafico3Per1"));
    EXPECT_TRUE(ui::app().HasForm("frmVediPiramide"));
    const std::set<std::string_view> finestre{"frmStatistica3per1", "frmVantesi3", "frmAmbataTempiAttesa", "frmPiramide",
                                              "frmCapogiocoOrbelli"};
    std::set<std::string_view> trovate;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!finestre.contains(e.window)) continue;
        trovate.insert(e.window);
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
    }
    // The loop would pass over a window no entry names, so the names met are compared with the
    // whole set.
    EXPECT_EQ(trovate, finestre) << "each window is on the menu";
    ui::app().Reset();
}
