#include "shell/MenuTable.h"
#include "stats/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(StatsWindows, RegisterWithoutFailing) { EXPECT_NO_THROW(stats::RegisterStatsWindows()); }

// Registered though no menu opens it: the script's "open" does.
TEST(StatsWindows, TheClassicFormationsOf10eLottoAreRegistered) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    EXPECT_TRUE(ui::app().HasForm("frmFormazioniClassiche10eLotto"));
    ui::app().Reset();
}

// The main menu enables an entry when its window is registered: every statistics window
// built so far must be found under the name its menu entry opens.
TEST(StatsWindows, MenuEntriesFindTheirWindows) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    const std::set<std::string> finestre = {
        // Frequenze
        "frmFrequenze",
        // SpaziDeterminati
        "frmSpaziDeterminati",
        // RitardoSincrono
        "frmRitardoSincrono",
        // Ritardi
        "frmRitardi",
        // Ambi
        "frmAmbi",
        // Ambetti
        "frmRitFreAmbetti", "frmAmbetti",
        // RitPosDet
        "frmRitPosDet",
        // RitPosAmbi
        "frmRitPosAmbi",
        // RitMulti
        "frmRitMulti",
        // RitMulti3
        "frmRitMulti3",
        // Charts
        "frmGrafico", "frmGraficoSuper", "frmGrafico10eLotto", "frmTessardi",
        // SuperEnalotto and 10eLotto
        "frmRitardiSuperEnalotto", "frmRitardi10eLotto", "frmFrequenzeSuperEnalotto", "frmFrequenze10eLotto",
        "frmRitMulti10eLotto", "frmTerniSuperEnalotto", "frmAmbiSuperenalotto",
        "frmPrecursoriSuperEnalotto", "frmSestineSuperEnalotto", "frmRitardoSincronoSuperEnalotto",
    };
    std::set<std::string> nelMenu;
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (!finestre.count(std::string(e.window))) continue;
        nelMenu.insert(std::string(e.window));
        EXPECT_TRUE(ui::app().HasForm(std::string(e.window))) << e.name << " opens " << e.window;
    }
    EXPECT_EQ(nelMenu, finestre) << "every window here is opened by a menu entry";
    ui::app().Reset();
}
