// The windows of this folder, registered with the form factory.
#include "shell/frmAboutMe.h"
#include "shell/frmAnalisi.h"
#include "shell/frmAvviso.h"
#include "shell/frmColori.h"
#include "shell/frmDescrizione.h"
#include "shell/frmEsclusioni.h"
#include "shell/frmMain.h"
#include "shell/frmMessaggi.h"
#include "shell/frmOpzioni.h"
#include "shell/frmProbabiliAbbinamenti.h"
#include "shell/frmTabelline.h"
#include "shell/frmTendenza.h"
#include "shell/frmTip.h"
#include "shell/frmUrl.h"
#include "ui/Registro.h"

#include <memory>

namespace shell {

// RegisterShellWindows() asks for the registrations of the "shell" area, to which these belong.
// Each line ties a form class to its instancing mode: frmTendenza and frmTabelline are registered
// as NewPerOpen, the other twelve as Single. A further window of this folder needs both its header
// among the includes, because the template names the class, and a line here with the mode that
// suits how it is opened.
QUINTARA_FINESTRE {
    using ui::Instancing;
    ui::RegisterForm<frmMain>(Instancing::Single);
    ui::RegisterForm<frmEsclusioni>(Instancing::Single);
    ui::RegisterForm<frmOpzioni>(Instancing::Single);
    ui::RegisterForm<frmColori>(Instancing::Single);
    ui::RegisterForm<frmTip>(Instancing::Single);
    ui::RegisterForm<frmAboutMe>(Instancing::Single);
    ui::RegisterForm<frmUrl>(Instancing::Single);
    ui::RegisterForm<frmAvviso>(Instancing::Single);
    ui::RegisterForm<frmMessaggi>(Instancing::Single);
    ui::RegisterForm<frmProbabiliAbbinamenti>(Instancing::Single);
    ui::RegisterForm<frmTendenza>(Instancing::NewPerOpen);
    ui::RegisterForm<frmTabelline>(Instancing::NewPerOpen);
    ui::RegisterForm<frmAnalisi>(Instancing::Single);
    ui::RegisterForm<frmDescrizione>(Instancing::Single);
}

} // namespace shell
