// The windows of the formations, terni, pairings and position statistics are found
// under the names their menu entries open.
#include "shell/MenuTable.h"
#include "stats/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Registers the statistics windows in an emptied application, then walks the menu and checks that
// each listed window is both registered and opened by an entry.
TEST(StatsPairingsWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    const std::set<std::string> finestre = {
        "frmAbbinamenti",
        "frmFreqPosDet",
        "frmRicercaNumeri10eLotto",
        "frmTerni",
        "frmFormazioniClassiche",
        "frmNumeriRipetuti",
        "frmWizard",
        "frmWizardTerni",
        "frmFormazioniAmbetto",
    };
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    // The set is filled from the menu alone, so a listed window without an entry fails here; two
    // entries for one window count once.
    EXPECT_EQ(nelMenu, finestre) << "every window here is opened by a menu entry";
    ui::app().Reset();
}
