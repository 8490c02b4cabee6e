/*
 * Registers the windows, then walks the menu table to check that three of them are reached by an
 * entry, while the Somme interne and the four reports are only required to be registered.
 */
#include "cyclometry/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The sum methods' menu entries find their windows; the Somme interne has no entry of its own.
TEST(SommeWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    cyclometry::RegisterCyclometryWindows();
    const std::set<std::string> finestre = {"frmMetodoSommativo", "frmSommeRuote", "frmSommeRuotaSingola"};
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        const std::string w(e.window);
        EXPECT_NE(w, "frmSommeInterne");
        if (!finestre.count(w)) continue;
        // A set, so two entries opening the same window count once; the comparison after the loop
        // can then fail only when a window has no entry.
        nelMenu.insert(w);
        EXPECT_TRUE(ui::app().HasForm(w)) << e.name;
    }
    EXPECT_EQ(nelMenu, finestre);
    EXPECT_TRUE(ui::app().HasForm("frmSommeInterne"));
    for (const char* report : {"frmReportMetodoSommativo", "frmReportSommeInterne", "frmReportSommeRuote",
                               "frmReportSommeRuotaSingola"})
        EXPECT_TRUE(ui::app().HasForm(report)) << report;
    ui::app().Reset();
}
