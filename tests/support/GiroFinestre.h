#pragma once
// What the tests that walk every window share: the game a window is opened in, as its menu
// entry offers it, and the button that runs its calculation with the settings it opens with.
#include "shell/MenuTable.h"
#include "shell/frmMain.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Form.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace testsupport {

// The game whose menu entry opens the window, as the main window's selector numbers it
// (0 Lotto, 1 10eLotto, 2 SuperEnalotto): the entry's first game; the Lotto for a window
// that no entry opens.
inline int GiocoDellaFinestra(std::string_view finestra) {
    for (const shell::MenuEntry& e : shell::MenuEntries()) {
        if (e.window != finestra) continue;
        if (e.games & shell::SoloLotto) return 0;
        return e.games & shell::Solo10eLotto ? 1 : 2;
    }
    return 0;
}

// The first of the usual calculate buttons that is shown and enabled, or null.
inline ui::Control* PulsanteCalcolo(ui::Form& form) {
    for (const char* name : {"cmdCalcola", "cmdRileva", "cmdElabora", "cmdRicerca", "cmdCerca", "cmdAvvia", "cmdPrevisione",
                             "cmdGeneraLunghetta", "cmdPresenze"}) {
        for (int index : {-1, 0}) {
            ui::Control* c = form.FindControl(name, index);
            if (c && c->Enabled() && c->Visible()) return c;
        }
    }
    return nullptr;
}

// Unloads every window but the main one. A window unloaded can take the ones it opened with
// it: each is looked up again.
inline void ChiudiAltreFinestre() {
    const std::vector<ui::Form*> aperte = ui::app().Forms();
    for (ui::Form* g : aperte) {
        const std::vector<ui::Form*> ora = ui::app().Forms();
        if (std::find(ora.begin(), ora.end(), g) != ora.end() && g->Name() != shell::frmMain::FormName)
            g->Unload(ui::vbFormCode);
    }
}

} // namespace testsupport
