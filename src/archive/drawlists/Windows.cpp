// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "archive/drawlists/frm10Estrazioni10eLotto.h"
#include "archive/drawlists/frm10EstrazioniSuperEnaLotto.h"
#include "archive/drawlists/frmElenco.h"
#include "archive/drawlists/frmElenco10eLotto.h"
#include "archive/drawlists/frmElencoSuper.h"
#include "archive/drawlists/frmEvidenziaElenco.h"
#include "archive/drawlists/frmEvidenziaElenco10eLotto.h"
#include "archive/drawlists/frmEvidenziaElencoSuper.h"
#include "archive/drawlists/frmStampaEstrazioni.h"
#include "archive/drawlists/frmStampaEstrazioni10eLotto.h"
#include "archive/drawlists/frmStampaEstrazioniSuperEnalotto.h"

namespace archive {

// A window added to this folder needs both its header among the includes and a line here, because
// RegisterForm takes the class itself as its template argument. Each form is registered as Single.
// StampaPeriodo has no line of its own: its pure virtual methods and protected constructor mean
// that it can't be created by itself, so a concrete window derived from it has to be registered
// instead.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmElenco>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElenco>(ui::Instancing::Single);
    ui::RegisterForm<frmElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElencoSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmElenco10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmEvidenziaElenco10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frm10EstrazioniSuperEnaLotto>(ui::Instancing::Single);
    ui::RegisterForm<frm10Estrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioni10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaEstrazioniSuperEnalotto>(ui::Instancing::Single);
}

} // namespace archive
