/*
 * Puts up a fixed-size window whose button only raises a shared flag; the window itself neither
 * ends the work nor closes.
 */
#include "common/frmElaborazioni.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"

namespace common {

frmElaborazioni::frmElaborazioni() : ui::Form(FormName) {
    SetCaption("   Elaborazione in corso...");
    SetBorderStyle(4); // fixed tool window
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(Larghezza, 1452);

    FormLoad = [this] {
        ctx().FormCorrente = this;
        ImpostaColoriForm(*this);
        cmdStop.SetToolTipText("Annulla la ricerca in corso");
    };
    cmdStop.Click = [] { ctx().ElaborazioneAnnullata = true; };
    QueryUnload = [](int& Cancel, int UnloadMode) {
        // Just the control menu and the task manager are refused here, so an Unload from code
        // passes even during a search.
        if (ctx().ElaborazioneInCorso() > 0 &&
            (UnloadMode == ui::vbFormControlMenu || UnloadMode == ui::vbAppTaskManager))
            Cancel = 1;
    };
}

} // namespace common
