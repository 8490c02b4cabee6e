#include "archive/Windows.h"
#include "shell/MenuTable.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(ArchiveWindows, RegisterWithoutFailing) { EXPECT_NO_THROW(archive::RegisterArchiveWindows()); }

// The main menu enables an entry when its window is registered: the draw lists of the
// three games must be found under the names the menu opens.
TEST(ArchiveWindows, DrawListEntriesOfTheMenuFindTheirWindows) {
    ui::app().Reset();
    archive::RegisterArchiveWindows();
    const std::set<std::string> voci = {"mnuEstrazioniTabella", "mnuEstrazioniTabella10eLotto",
                                        "mnuEstrazioniTabellaSuperenalotto"};
    std::set<std::string> trovate;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!voci.count(std::string(e.name))) continue;
        trovate.insert(std::string(e.name));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    EXPECT_EQ(trovate, voci);
    for (const char* dialogo : {"frmEvidenziaElenco", "frmEvidenziaElencoSuper", "frmEvidenziaElenco10eLotto"})
        EXPECT_TRUE(ui::app().HasForm(dialogo)) << dialogo;
    ui::app().Reset();
}
