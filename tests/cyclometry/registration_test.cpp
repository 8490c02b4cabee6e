/*
 * Empties the application object, registers the cyclometry windows on it and compares them with
 * the menu table, so a window name changed on one side only fails the test.
 */
#include "cyclometry/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The main menu enables an entry when its window is registered.
TEST(CyclometryWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    cyclometry::RegisterCyclometryWindows();
    const std::set<std::string> finestre = {"frmRicercaLiberaDoppia", "frmRicercaLiberaQuattro",
                                            "frmRicercaLiberaSingola", "frmRicercaLiberaTre"};
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        // The table may hold entries for other windows, which this registration does not cover.
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
    }
    // Without this comparison the loop would pass even if the menu named none of the four.
    EXPECT_EQ(nelMenu, finestre);
    EXPECT_TRUE(ui::app().HasForm("frmReportRicercaLibera"));
    EXPECT_TRUE(ui::app().HasForm("frmReportRicercaLiberaQuattro"));
    EXPECT_TRUE(ui::app().HasForm("frmReportRicercaLiberaSingola"));
    EXPECT_TRUE(ui::app().HasForm("frmReportRicercaLiberaTre"));
    ui::app().Reset();
}
