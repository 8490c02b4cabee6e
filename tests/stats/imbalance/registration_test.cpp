/*
 * Registers the statistics windows on a reset application, then walks the menu table: an entry
 * that opens one of the five listed windows must find its form, and the names gathered on the way
 * must cover all five.
 */
#include "shell/MenuTable.h"
#include "stats/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Every imbalance window built so far is found under the name its menu entry opens.
TEST(ImbalanceWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    const std::set<std::string> finestre = {"frmScompensati", "frmScompensatiRaz", "frmRitardiCaselle",
                                               "frmEquilibrioInstabile", "frmRitardiConsecutivi"};
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    EXPECT_EQ(nelMenu, finestre) << "every window here is opened by a menu entry";
    // The application object is shared, so the registered forms are dropped again for the tests
    // that follow.
    ui::app().Reset();
}
