#include "cyclometry/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <string>

// The sum methods' menu entries find their windows.
TEST(SommeWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    cyclometry::RegisterCyclometryWindows();
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (std::string(e.window) != "frmMetodoSommativo") continue;
        trovata = true;
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
    }
    EXPECT_TRUE(trovata);
    ui::app().Reset();
}
