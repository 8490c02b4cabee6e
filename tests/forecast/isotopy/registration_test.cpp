/*
 * Checks that the window registry and the menu table agree by name, starting from an emptied
 * application and emptying it again at the end.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

// The pack's windows are registered and the "Aurelan" entry finds its launcher.
TEST(ForecastIsotopyWindows, MenuEntryFindsTheLauncher) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    for (const char* nome : {"frmAurelan", "frmHelp", "frmElaborazioni1", "frmElaborazioni2", "frmIsotopiaAmbica",
                             "frmIsotopiaInDistanza2", "frmMarkers", "frmSciaNumerica", "frmTerminator2"})
        EXPECT_TRUE(ui::app().HasForm(nome)) << nome;
    bool trovata = false;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (e.window != std::string_view("frmAurelan")) continue;
        trovata = true;
        EXPECT_EQ(std::string(e.caption), "Aurelan");
    }
    // Without this flag a menu lacking the entry would pass, since the loop would compare no
    // caption.
    EXPECT_TRUE(trovata);
    ui::app().Reset();
}
