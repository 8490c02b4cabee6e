#include "archive/Windows.h"

#include "archive/frmAggiornamenti.h"
#include "archive/frmDecCadFig.h"
#include "archive/frmElenco.h"
#include "archive/frmEvidenziaElenco.h"
#include "archive/frmGraficoSomme.h"
#include "archive/frmInputEstrazioni.h"
#include "archive/frmSommeDistanze.h"
#include "archive/frmSommeDistanzeMeltrani.h"
#include "archive/frm10Estrazioni10eLotto.h"
#include "archive/frm10EstrazioniSuperEnaLotto.h"
#include "archive/frmStampaEstrazioni.h"
#include "archive/frmStampaEstrazioni10eLotto.h"
#include "archive/frmStampaEstrazioniSuperEnalotto.h"
#include "ui/App.h"

namespace archive {

void RegisterArchiveWindows() {
    // Archive maintenance
    ui::RegisterForm<frmInputEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmAggiornamenti>(ui::Instancing::Single);
    // Archive browser
    ui::RegisterForm<frmSommeDistanze>(ui::Instancing::Single);
    ui::RegisterForm<frmSommeDistanzeMeltrani>(ui::Instancing::Single);
    ui::RegisterForm<frmDecCadFig>(ui::Instancing::Single);
    ui::RegisterForm<frmGraficoSomme>(ui::Instancing::Single);
    // Draw lists
    ui::RegisterForm<frmElenco>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElenco>(ui::Instancing::Single);
    // Draw lists (paged browsers, printouts)
    ui::RegisterForm<frm10EstrazioniSuperEnaLotto>(ui::Instancing::Single);
    ui::RegisterForm<frm10Estrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioniSuperEnalotto>(ui::Instancing::Single);
}

} // namespace archive
