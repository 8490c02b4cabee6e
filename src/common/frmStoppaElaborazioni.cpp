#include "common/frmStoppaElaborazioni.h"

#include "common/Context.h"
#include "common/modSettaggi.h"
#include "ui/Constants.h"

namespace common {

frmStoppaElaborazioni::frmStoppaElaborazioni() : ui::Form(FormName) {
    SetCaption("   Elaborazione in corso...");
    SetBorderStyle(4); // fixed tool window
    SetMinButton(false);
    SetMaxButton(false);
    SetClientSize(Larghezza, 1500);
    lblDescrizioneJob.SetFontBold(true);

    FormLoad = [this] {
        ImpostaColoriForm(*this);
        cmdStop.SetToolTipText("Annulla la ricerca in corso");
    };
    // The button only asks: the calculation stops, and closes this window, at its next check.
    cmdStop.Click = [this] {
        ctx().StopRichiesto = true;
        cmdStop.SetEnabled(false);
    };
    QueryUnload = [](int& Cancel, int UnloadMode) {
        if (UnloadMode == ui::vbFormControlMenu || UnloadMode == ui::vbAppTaskManager) Cancel = 1;
    };
}

} // namespace common
