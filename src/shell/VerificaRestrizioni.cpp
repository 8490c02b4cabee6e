/*
 * Turns the restrictions in force into the main window's summary layout. The settings are read
 * first, then the window is looked up and its labels are hidden and stacked again. The final
 * running height sizes the panel and places the button, so those steps follow the loop.
 */
#include "shell/VerificaRestrizioni.h"

#include "common/Context.h"
#include "common/Errore.h"
#include "common/modSettaggi.h"
#include "shell/frmMain.h"
#include "ui/App.h"
#include "ui/Constants.h"
#include "ui/Platform.h"

namespace shell {

namespace {

// Null when Forms() holds no frmMain; the caller then leaves without touching a control.
frmMain* FinestraPrincipale() {
    for (ui::Form* f : ui::app().Forms())
        if (auto* m = dynamic_cast<frmMain*>(f)) return m;
    return nullptr;
}

} // namespace

void VerificaRestrizioni() {
    try {
        // The restrictions in force, as the reports and the error log name them too.
        const common::RestrizioniAttive attive = common::LeggiRestrizioniAttive();
        // The order must match the indexes of lblRestrizioni, from Numeri at 0 to GiorniMese at 4.
        const bool attiva[5] = {attive.Numeri, attive.Giorni, attive.Mesi, attive.Periodo, attive.GiorniMese};

        frmMain* m = FinestraPrincipale();
        if (!m) return;
        for (int i = 0; i <= 4; ++i) m->lblRestrizioni[i].SetVisible(false);
        m->lblNessuna.SetVisible(true);
        int t = 230;
        for (int i = 0; i <= 4; ++i) {
            if (!attiva[i]) continue;
            // Active lines stack without gaps: with just Giorni and Periodo they sit at 510 and
            // 790, the panel becomes 1775 high and the button moves to 1150.
            t += 280;
            ui::Label& l = m->lblRestrizioni[i];
            l.Move(l.Left(), t);
            l.SetVisible(true);
            m->lblNessuna.SetVisible(false);
        }
        // Reads back the visibility of lblNessuna that the loop settled, so it must run after it.
        m->sbStatusBar.SetPanelText(2, !m->FinestraRidotta               ? ""
                                       : m->lblNessuna.Visible() ? "Nessuna restrizione"
                                                                 : "Restrizioni attive!");
        m->Picture2.Move(m->Picture2.Left(), m->Picture2.Top(), m->Picture2.Width(), t + 985);
        m->cmdCambiaImpostazioniRestrizione.Move(m->cmdCambiaImpostazioniRestrizione.Left(), t + 360);
    } catch (...) {
        common::Errore e = common::ErroreCorrente();
        ui::MsgBox("Errore " + std::to_string(e.Numero) + " " + e.Descrizione +
                       " nella sub modSettaggi/VerificaRestrizioni",
                   ui::vbCritical, "Errore");
    }
}

} // namespace shell
