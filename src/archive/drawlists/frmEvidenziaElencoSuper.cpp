/*
 * Ties the shared highlight dialog to the SuperEnalotto choices and adds the two exclusion boxes.
 * A click stores the choice first and then repaints, so the grid is drawn with the new value.
 */
#include "archive/drawlists/frmEvidenziaElencoSuper.h"

#include "archive/drawlists/frmElencoSuper.h"
#include "ui/Constants.h"

namespace archive {

frmEvidenziaElencoSuper::frmEvidenziaElencoSuper()
    : DialogoEvidenziaElenco(FormName, SceltaSuper(), frmElencoSuper::FormName,
                             {"Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"}) {
    SetCaption("Evidenzia in elenco estrazioni SuperEnalotto");
    Frame3.SetCaption("Sorte minima da rilevare (nella sestina)");
    chkEscludiJolly.Click = [this] {
        // The box says exclude while the field says include, hence the inverted test: a checked
        // box stores false.
        scelta_.IncludiJolly = chkEscludiJolly.Value() != ui::vbChecked;
        Ridisegna();
    };
    chkEscludiSuperstar.Click = [this] {
        scelta_.IncludiSuperstar = chkEscludiSuperstar.Value() != ui::vbChecked;
        Ridisegna();
    };
}

void frmEvidenziaElencoSuper::DopoCaricamento() {
    // The two inclusions survive a closing and reopening of the dialog.
    if (!scelta_.IncludiJolly) chkEscludiJolly.SetValue(ui::vbChecked);
    if (!scelta_.IncludiSuperstar) chkEscludiSuperstar.SetValue(ui::vbChecked);
}

} // namespace archive
