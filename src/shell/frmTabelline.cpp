#include "shell/frmTabelline.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/App.h"
#include "ui/Platform.h"

namespace shell {

frmTabelline::frmTabelline() : ui::Form(FormName) {
    SetCaption("Tabella delle somme");
    SetClientSize(6240, 5100);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
        // Each open table of sums pushes the new one 300 twips right and down.
        auto finestre = ui::app().Forms();
        for (size_t i = finestre.size(); i-- > 1;)
            if (finestre[i] != this && finestre[i]->Caption() == Caption()) Move(Left() + 300, Top() + 300);
    };
    cmdStampa.Click = [this] {
        ui::PrinterDialogRequest richiesta;
        if (!ui::app().platform().ShowPrinter(richiesta)) return;
        cmdStampa.SetVisible(false);
        try {
            ui::PrintForm(*this);
        } catch (...) {
            cmdStampa.SetVisible(true);
            throw;
        }
        cmdStampa.SetVisible(true);
    };
}

} // namespace shell
