// The window of the 10eLotto classic formations is found under the name its menu entry
// opens, and that entry is enabled for the 10eLotto.
#include "shell/MenuTable.h"
#include "stats/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <string>

TEST(StatsFormationsWindows, MenuEntryFindsItsWindow) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    int voci = 0;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (std::string(e.window) != "frmFormazioniClassiche10eLottoOttNovDec") continue;
        ++voci;
        EXPECT_EQ(std::string(e.name), "mnuStatFormazioniClassiche10eLotto");
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window)));
    }
    EXPECT_EQ(voci, 1);
    ui::app().Reset();
}
