/*
 * Registers the windows of archive maintenance, the archive browser and the draw lists with the
 * form factory, each with a rule for how it is opened. The window classes come in through their
 * own headers and are passed as template arguments, so the factory is told of a window by its type
 * alone. No window is registered from data or by a condition: the list below is fixed at build
 * time.
 */
#include "archive/Windows.h"

#include "archive/maintenance/frmAggiornaInternet.h"
#include "archive/maintenance/frmAggiornaSuperInternet.h"
#include "archive/maintenance/frmAggiornamenti.h"
#include "archive/maintenance/frmAggiornamentiSuper.h"
#include "archive/browser/frmConsultaEstrazioni.h"
#include "archive/maintenance/frmConversioni.h"
#include "archive/browser/frmDecCadFig.h"
#include "archive/drawlists/frmElenco.h"
#include "archive/drawlists/frmElenco10eLotto.h"
#include "archive/drawlists/frmElencoSuper.h"
#include "archive/maintenance/frmEsportazione.h"
#include "archive/maintenance/frmEsportazioneSuper.h"
#include "archive/drawlists/frmEvidenziaElenco.h"
#include "archive/drawlists/frmEvidenziaElenco10eLotto.h"
#include "archive/drawlists/frmEvidenziaElencoSuper.h"
#include "archive/browser/frmGraficoSomme.h"
#include "archive/maintenance/frmInputEstrazioni.h"
#include "archive/maintenance/frmInputEstrazioniSuperEnalotto.h"
#include "archive/browser/frmSommeDistanze.h"
#include "archive/browser/frmSommeDistanzeMeltrani.h"
#include "archive/drawlists/frm10Estrazioni10eLotto.h"
#include "archive/drawlists/frm10EstrazioniSuperEnaLotto.h"
#include "archive/browser/frmGraficiSommeDistanzeMeltrani.h"
#include "archive/browser/frmGrafico30Somme.h"
#include "archive/browser/frmInput.h"
#include "archive/browser/frmReportDecCadFig.h"
#include "archive/browser/frmRicercaNumeriLaterali.h"
#include "archive/drawlists/frmStampaEstrazioni.h"
#include "archive/drawlists/frmStampaEstrazioni10eLotto.h"
#include "archive/drawlists/frmStampaEstrazioniSuperEnalotto.h"
#include "ui/App.h"

namespace archive {

// The program's start runs the registrations before it creates the main window, so the forms are
// known by the time a menu can ask for one. A new window needs both its header above and a line
// here. The instancing is part of the choice: Single for one shared window, NewPerOpen where
// several may stand side by side.
void RegisterArchiveWindows() {
    // Archive maintenance
    ui::RegisterForm<frmInputEstrazioni>(ui::Instancing::Single);
    // The SuperEnalotto windows are classes of their own, not modes of the Lotto ones, so each
    // needs its own registration.
    ui::RegisterForm<frmInputEstrazioniSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornamenti>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornamentiSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornaInternet>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornaSuperInternet>(ui::Instancing::Single);
    ui::RegisterForm<frmEsportazione>(ui::Instancing::Single);
    ui::RegisterForm<frmEsportazioneSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmConversioni>(ui::Instancing::Single);
    // Archive browser
    ui::RegisterForm<frmSommeDistanze>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeDistanzeMeltrani>(ui::Instancing::Single);
    ui::RegisterForm<frmDecCadFig>(ui::Instancing::Single);
    ui::RegisterForm<frmGraficoSomme>(ui::Instancing::Single);
    // Archive browser: a new window at every opening from the menu
    ui::RegisterForm<frmConsultaEstrazioni>(ui::Instancing::NewPerOpen);
    // Draw lists
    ui::RegisterForm<frmElenco>(ui::Instancing::Single);
    // A draw list and its highlight dialog are two forms, registered in pairs for the three games.
    ui::RegisterForm<frmEvidenziaElenco>(ui::Instancing::Single);
    ui::RegisterForm<frmElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmElenco10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElenco10eLotto>(ui::Instancing::Single);
    // Archive browser (reports, laterals)
    ui::RegisterForm<frmReportDecCadFig>(ui::Instancing::Single);
    // These are registered as forms in their own right, even where another browser window is their
    // natural starting point.
    ui::RegisterForm<frmGraficiSommeDistanzeMeltrani>(ui::Instancing::Single);
    ui::RegisterForm<frmGrafico30Somme>(ui::Instancing::Single);
    ui::RegisterForm<frmInput>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeriLaterali>(ui::Instancing::Single);
    // Draw lists (paged browsers, printouts)
    ui::RegisterForm<frm10EstrazioniSuperEnaLotto>(ui::Instancing::Single);
    // The paged browsers cover the 10eLotto and SuperEnalotto, while the printouts exist for all
    // three games.
    ui::RegisterForm<frm10Estrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioniSuperEnalotto>(ui::Instancing::Single);
}

} // namespace archive
