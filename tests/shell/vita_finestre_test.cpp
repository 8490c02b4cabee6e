// Windows that go away while the program still works with them: one that unloads
// itself during its own load, and the end of the program when an unload takes other
// windows with it. Nothing may touch a window once it is gone (ASan watches).
#include "Programma.h"

#include "app/Program.h"
#include "support/testsupport.h"
#include "ui/App.h"

#include <filesystem>

using namespace prova;

namespace {

using VitaFinestre = Programma;

// A window that refuses to open unloads itself in its load: the line that reached
// through it fails with the window named, and the next line still runs.
TEST_F(VitaFinestre, AWindowGoneDuringItsLoadFailsTheLineCleanly) {
    struct Caso {
        const char* nome;
        const char* righe;
        const char* finestra;
    };
    const Caso casi[] = {
        // Tips switched off: the tips window closes itself at once when opened again.
        {"tips", "set frmTip.chkLoadTipsAtStartup 0\ngame SuperEnalotto\ndblclick frmTip.cmdNextTip\n", "frmTip"},
        // No prize table: the check window leaves as soon as it is idle.
        {"prizes", "dump frmVerifica.ListView2\n", "frmVerifica"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each case starts afresh, as a first run.
        TearDown();
        std::filesystem::remove_all(dir / "IniFile");
        SetUp();
        testsupport::WriteFile(dir / "Dati/Premio.ind", "");
        ASSERT_EQ(Avvia(), 0);
        std::string out = Esegui(std::string(caso.righe) + "echo dopo\n");
        EXPECT_NE(out.find(std::string("window not loaded: ") + caso.finestra), std::string::npos) << out;
        EXPECT_NE(out.find("dopo\n"), std::string::npos) << out;
        EXPECT_EQ(ui::app().FindLoaded(caso.finestra), nullptr);
    }
}

// Closing one window at the end unloads another one still to come in the list.
TEST_F(VitaFinestre, TheEndUnloadsEveryWindowOnceEvenWhenOneTakesAnother) {
    ASSERT_EQ(Avvia(), 0);
    Esegui("click frmGraficoSomme.cmdStampa\nclick frmSommeDistanze.lblEtichetta(5)\n");
    ASSERT_GT(ui::app().Forms().size(), 2u);
    quintara::Shutdown();
    EXPECT_TRUE(ui::app().Forms().empty());
}

} // namespace
