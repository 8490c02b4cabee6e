// The number search and the cyclic frequencies have no menu entry: they open by name.
#include "stats/Windows.h"
#include "ui/App.h"

#include <gtest/gtest.h>

TEST(StatsFiguresWindows, TheWindowsWithoutAMenuEntryOpenByName) {
    ui::app().Reset();
    stats::RegisterStatsWindows();
    for (const char* nome : {"frmRicercaFigure", "frmRicercaNumeri", "frmAmbataCicli"})
        EXPECT_TRUE(ui::app().HasForm(nome)) << nome;
    ui::app().Reset();
}
