#include "archive/Windows.h"

#include "archive/frmAggiornaInternet.h"
#include "archive/frmAggiornaSuperInternet.h"
#include "archive/frmAggiornamenti.h"
#include "archive/frmAggiornamentiSuper.h"
#include "archive/frmConsultaEstrazioni.h"
#include "archive/frmConversioni.h"
#include "archive/frmDecCadFig.h"
#include "archive/frmElenco.h"
#include "archive/frmElenco10eLotto.h"
#include "archive/frmElencoSuper.h"
#include "archive/frmEsportazione.h"
#include "archive/frmEsportazioneSuper.h"
#include "archive/frmEvidenziaElenco.h"
#include "archive/frmEvidenziaElenco10eLotto.h"
#include "archive/frmEvidenziaElencoSuper.h"
#include "archive/frmGraficoSomme.h"
#include "archive/frmInputEstrazioni.h"
#include "archive/frmInputEstrazioniSuperEnalotto.h"
#include "archive/frmSommeDistanze.h"
#include "archive/frmSommeDistanzeMeltrani.h"
#include "archive/frm10Estrazioni10eLotto.h"
#include "archive/frm10EstrazioniSuperEnaLotto.h"
#include "archive/frmGraficiSommeDistanzeMeltrani.h"
#include "archive/frmGrafico30Somme.h"
#include "archive/frmInput.h"
#include "archive/frmReportDecCadFig.h"
#include "archive/frmRicercaNumeriLaterali.h"
#include "archive/frmStampaEstrazioni.h"
#include "archive/frmStampaEstrazioni10eLotto.h"
#include "archive/frmStampaEstrazioniSuperEnalotto.h"
#include "ui/App.h"

namespace archive {

void RegisterArchiveWindows() {
    // Archive maintenance
    ui::RegisterForm<frmInputEstrazioni>(ui::Instancing::Single);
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
    ui::RegisterForm<frmEvidenziaElenco>(ui::Instancing::Single);
    ui::RegisterForm<frmElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmElenco10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElenco10eLotto>(ui::Instancing::Single);
    // Archive browser (reports, laterals)
    ui::RegisterForm<frmReportDecCadFig>(ui::Instancing::Single);
    ui::RegisterForm<frmGraficiSommeDistanzeMeltrani>(ui::Instancing::Single);
    ui::RegisterForm<frmGrafico30Somme>(ui::Instancing::Single);
    ui::RegisterForm<frmInput>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeriLaterali>(ui::Instancing::Single);
    // Draw lists (paged browsers, printouts)
    ui::RegisterForm<frm10EstrazioniSuperEnaLotto>(ui::Instancing::Single);
    ui::RegisterForm<frm10Estrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioniSuperEnalotto>(ui::Instancing::Single);
}

} // namespace archive
