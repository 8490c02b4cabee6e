#include "shell/frmAvviso.h"

#include "common/clsIni.h"
#include "shell/Web.h"

namespace shell {

frmAvviso::frmAvviso() : ui::Form(FormName) {
    SetCaption("Aggiornamento software");
    SetClientSize(4880, 1680);
    FormLoad = [] {
        // TODO(issue5): FormCorrente and ImpostaColoriForm
    };
    cmdVisita.Click = [] { VisitaSitoWeb(); };
    Command1.Click = [this] { Unload(); };
    Command2.Click = [this] {
        common::ScriviIni("Quintara11", "Options", "NonAvvisare", "1");
        Unload();
    };
}

} // namespace shell
