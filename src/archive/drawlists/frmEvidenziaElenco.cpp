/*
 * Sets up the Lotto highlight dialog on the choices of SceltaLotto and ties its pattern buttons to
 * ModoSchema. Pattern 6 has a button and a label like the others, but both stay hidden.
 */
#include "archive/drawlists/frmEvidenziaElenco.h"

#include "archive/drawlists/EvidenziaElenco.h"
#include "archive/drawlists/frmElenco.h"

namespace archive {

frmEvidenziaElenco::frmEvidenziaElenco()
    : DialogoEvidenziaElenco(FormName, SceltaLotto(), frmElenco::FormName,
                             {"Estratti", "Ambi    ", "Terni   ", "Quaterne", "Cinquine"}, true) {
    SetCaption("Evidenzia in elenco estrazioni Lotto");
    SetClientSize(Larghezza, 8076);
    Frame3.SetCaption("Sorte minima da rilevare (ogni ruota)");
    for (int f : {4, 5, 6, 7}) cmdFormazione[f].SetToolTipText("Permette di selezionare una cadenza");
    cmdRipetuti[6].SetVisible(false);
    lblRipetuti[6].SetVisible(false);
    cmdRipetuti.On(&ui::CommandButton::Click, [this](int k) { ModoSchema(k); });
}

void frmEvidenziaElenco::DopoCaricamento() {
    // The minimum goes back to 1 before the repaint, so that the grid is drawn with it at once.
    scelta_.SorteMinima = 1;
    Ridisegna();
}

} // namespace archive
