#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The main menu enables an entry when its window is registered; the windows the two
// entries open open the other four.
TEST(QuarnelWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    const std::set<std::string> voci = {"Metodo Quarnel (tabella)", "Metodo Quarnel (rit. per ambo)"};
    std::set<std::string> trovate;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!voci.count(std::string(e.caption))) continue;
        trovate.insert(std::string(e.caption));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.caption << " opens " << e.window;
    }
    EXPECT_EQ(trovate, voci);
    for (const char* f : {"frmTabella90", "frmPresenze", "frmQuadrature", "frmConvergenze"})
        EXPECT_TRUE(ui::app().HasForm(f)) << f;
    ui::app().Reset();
}
