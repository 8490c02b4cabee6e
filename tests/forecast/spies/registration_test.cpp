/*
 * Registers the forecast windows on a reset application, then looks up five window names in the
 * menu table and asks the application for a form under each. A name absent from the menu fails as
 * well, and a second reset closes the test.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

// The spy windows are registered, so their menu entries are enabled.
TEST(ForecastSpiesWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    for (const char* nome : {"frmNumeriSimpatici", "frmNumeriSimpatici10eLotto", "frmNumeriSimpaticiSuperEnalotto",
                             "frmSommeSpia", "frmSpia"}) {
        bool trovata = false;
        for (const shell::MenuEntry& e : shell::MenuEntries()) {
            if (e.window != std::string_view(nome)) continue;
            trovata = true;
            EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name;
        }
        EXPECT_TRUE(trovata) << nome << " is on the menu";
    }
    ui::app().Reset();
}
