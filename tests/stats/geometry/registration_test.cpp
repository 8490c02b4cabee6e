#include "shell/MenuTable.h"
#include "stats/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The objective values, geometric figures and position delays windows are found under
// the names their menu entries open.
TEST(GeometryWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    const std::set<std::string> finestre = {"frmValoriCredibili", "frmRitPosizione", "frmRilieviGeometrici"};
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    EXPECT_EQ(nelMenu, finestre);
    ui::app().Reset();
}
