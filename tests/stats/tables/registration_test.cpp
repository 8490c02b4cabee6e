/*
 * Registers the statistics windows, then walks the menu table to check that the listed windows it
 * opens are registered and that none of them lacks an entry.
 */
#include "shell/MenuTable.h"
#include "stats/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The analytic-table windows built so far are found under the names their menu entries open.
TEST(TablesWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    const std::set<std::string> finestre = {"frmAmbataTabellone", "frmTabelloneClassico10eLotto", "frmTabelloniAnalitici"};
    EXPECT_TRUE(ui::app().HasForm("frmAmbataTabelloneStorico")) << "opened by the table window";
    EXPECT_TRUE(ui::app().HasForm("frmMaxStorici10eLotto")) << "opened by the classic 10eLotto table";
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        // Entries for other windows are skipped, so they may be unregistered without failing here.
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    // Catches a listed name no entry opens, which the loop would pass over silently.
    EXPECT_EQ(nelMenu, finestre) << "every window here is opened by a menu entry";
    ui::app().Reset();
}
