// The cyclic frequency window is found under the name its menu entry opens.
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <string>

TEST(CicliFinestre, MenuEntryFindsItsWindow) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (std::string(e.window) != "frmAmbataSortiECicli") continue;
        trovata = true;
        EXPECT_EQ(std::string(e.caption), "Frequenze cicliche");
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window)));
    }
    EXPECT_TRUE(trovata);
    ui::app().Reset();
}
