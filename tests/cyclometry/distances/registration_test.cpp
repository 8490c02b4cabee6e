// The distance windows are found under the names their menu entries open.
#include "cyclometry/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Resets the app, registers the windows, then checks that the four names filtered from the menu
// entries exist as forms.
TEST(CyclometryDistancesWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    cyclometry::RegisterCyclometryWindows();
    const std::set<std::string> finestre = {"frmDistanzeMetriche", "frmDistanzeScelte", "frmDistanzeScelte1", "frmDoppiaDistanza45"};
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    // The loop skips unknown names, so a window without a menu entry would go unnoticed but for
    // this comparison.
    EXPECT_EQ(nelMenu, finestre) << "every window here is opened by a menu entry";
    // The report forms are not in finestre, so they need a check apart.
    for (const char* report : {"frmReportDistanzeMetriche", "frmReportDistanzeScelte", "frmReportDistanzeScelte1", "frmReportDD45"})
        EXPECT_TRUE(ui::app().HasForm(report)) << report;
    ui::app().Reset();
}
