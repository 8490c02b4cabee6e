// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "archive/browser/frmConsultaEstrazioni.h"
#include "archive/browser/frmDecCadFig.h"
#include "archive/browser/frmGraficiSommeDistanzeMeltrani.h"
#include "archive/browser/frmGrafico30Somme.h"
#include "archive/browser/frmGraficoSomme.h"
#include "archive/browser/frmInput.h"
#include "archive/browser/frmReportDecCadFig.h"
#include "archive/browser/frmRicercaNumeriLaterali.h"
#include "archive/browser/frmSommeDistanze.h"
#include "archive/browser/frmSommeDistanzeMeltrani.h"

namespace archive {

// A window added to this folder needs both its header among the includes and a line in this block,
// since the class itself is the template argument. The browser is the one window registered as
// NewPerOpen, so several can be open together; its own code allows for that by offsetting each
// further one and by remembering which browser last filled the sums and distances window.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmSommeDistanze>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeDistanzeMeltrani>(ui::Instancing::Single);
    ui::RegisterForm<frmDecCadFig>(ui::Instancing::Single);
    ui::RegisterForm<frmGraficoSomme>(ui::Instancing::Single);
    // Archive browser: a new window at every opening from the menu
    ui::RegisterForm<frmConsultaEstrazioni>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<frmReportDecCadFig>(ui::Instancing::Single);
    ui::RegisterForm<frmGraficiSommeDistanzeMeltrani>(ui::Instancing::Single);
    ui::RegisterForm<frmGrafico30Somme>(ui::Instancing::Single);
    ui::RegisterForm<frmInput>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeriLaterali>(ui::Instancing::Single);
}

} // namespace archive
