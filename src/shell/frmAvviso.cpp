/*
 * Wires the notice's three buttons: visit the site, close, or store NonAvvisare and close.
 */
#include "shell/frmAvviso.h"

#include "common/Context.h"
#include "common/clsIni.h"
#include "common/modSettaggi.h"
#include "shell/Web.h"

namespace shell {

frmAvviso::frmAvviso() : ui::Form(FormName) {
    SetCaption("Aggiornamento software");
    SetClientSize(4880, 1680);
    FormLoad = [this] {
        common::ctx().FormCorrente = this;
        common::ImpostaColoriForm(*this);
    };
    cmdVisita.Click = [] { VisitaSitoWeb(); };
    ui::ChiudeLaFinestra(Command1);
    Command2.Click = [this] {
        // Start-up writes this key back to "0" when FirstTime is 1 and the stored Versione is not
        // "110".
        common::ScriviIni("Quintara11", "Options", "NonAvvisare", "1");
        Unload();
    };
}

} // namespace shell
