/*
 * Registers the forecast windows in an emptied application and checks that four menu captions lead
 * to windows that the application then knows.
 */
#include "forecast/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The main menu enables an entry when its window is registered.
TEST(ForecastMethodsWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    forecast::RegisterForecastWindows();
    const std::set<std::string> voci = {"Ritardo/Frequenza", "Formazioni in ritardo per terno",
                                        "Formazioni in ritardo per ambo", "Ammortizzatori del ritardo"};
    std::set<std::string> trovate;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!voci.count(std::string(e.caption))) continue;
        trovate.insert(std::string(e.caption));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.caption << " opens " << e.window;
    }
    // A caption missing from the menu would go unseen by the loop, so the two sets must match in
    // full.
    EXPECT_EQ(trovate, voci);
    ui::app().Reset();
}
