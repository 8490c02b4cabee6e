// The menu table against the window registry: each folder's Windows.cpp registers its own
// windows, and a menu entry is enabled when the window it opens is registered. One table of
// the windows still to be built stands for the entries that stay disabled meanwhile.
#include "app/Program.h"
#include "shell/MenuTable.h"
#include "ui/App.h"
#include "ui/Registro.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// The windows that menu entries name and no library brings yet: the entries stay disabled.
const std::set<std::string> kDaCostruire = {
};

} // namespace

TEST(FinestreDelMenu, EveryEntryOpensARegisteredWindowOrOneStillToBuild) {
    ui::app().Reset();
    quintara::RegisterWindows();
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        const std::string finestra(e.window);
        if (finestra.empty()) continue;
        if (kDaCostruire.count(finestra))
            EXPECT_FALSE(ui::app().HasForm(finestra)) << finestra << " is built now: take it out of kDaCostruire";
        else
            EXPECT_TRUE(ui::app().HasForm(finestra)) << e.name << " opens " << finestra << ", which no library registers";
    }
    for (const std::string& finestra : kDaCostruire) {
        bool nelMenu = false;
        for (const shell::MenuEntry& e : shell::MenuEntries()) nelMenu = nelMenu || e.window == finestra;
        EXPECT_TRUE(nelMenu) << finestra << " is opened by no menu entry";
    }
    ui::app().Reset();
}

// Every library registers its own windows only, and the program registers every library's.
TEST(FinestreDelMenu, EachWindowHasOneLibraryAndTheProgramRegistersThemAll) {
    ASSERT_FALSE(ui::LibrerieConFinestre().empty());
    std::map<std::string, std::string> libreriaDi;
    for (const std::string& libreria : ui::LibrerieConFinestre()) {
        ui::app().Reset();
        ui::app().ForgetFormClasses();
        ui::RegistraFinestre(libreria);
        for (const std::string& finestra : ui::app().FormNames()) {
            auto [dove, nuova] = libreriaDi.emplace(finestra, libreria);
            EXPECT_TRUE(nuova) << finestra << " is registered by " << dove->second << " and by " << libreria;
        }
    }
    ui::app().Reset();
    quintara::RegisterWindows();
    std::set<std::string> registrate;
    for (const std::string& finestra : ui::app().FormNames()) registrate.insert(finestra);
    for (const auto& [finestra, libreria] : libreriaDi)
        EXPECT_TRUE(registrate.count(finestra)) << finestra << " of " << libreria << " is not registered by the program";
    ui::app().Reset();
}
