#include "archive/Windows.h"

#include "archive/frmAggiornamenti.h"
#include "archive/frmDecCadFig.h"
#include "archive/frmElenco.h"
#include "archive/frmElenco10eLotto.h"
#include "archive/frmElencoSuper.h"
#include "archive/frmEvidenziaElenco.h"
#include "archive/frmEvidenziaElenco10eLotto.h"
#include "archive/frmEvidenziaElencoSuper.h"
#include "archive/frmGraficoSomme.h"
#include "archive/frmInputEstrazioni.h"
#include "archive/frmSommeDistanze.h"
#include "archive/frmSommeDistanzeMeltrani.h"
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
    ui::RegisterForm<frmElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmElenco10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElenco10eLotto>(ui::Instancing::Single);
}

} // namespace archive
