#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The main menu enables an entry when its window is registered: each game's weighted
// scoring window must be found under the name its menu entry opens.
TEST(ForecastScoringWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    const std::set<std::string> finestre = {"frmKestrel", "frmKestrel10eLotto", "frmKestrelSuperenalotto"};
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    EXPECT_EQ(nelMenu, finestre) << "every window here is opened by a menu entry";
    ui::app().Reset();
}
