#include "shell/Windows.h"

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
#include "ui/App.h"

#include <memory>

namespace shell {

namespace {

template <class T>
void Registra(ui::Instancing instancing) {
    ui::app().RegisterForm(T::FormName, instancing, [] { return std::make_unique<T>(); });
}

} // namespace

void RegisterShellWindows() {
    using ui::Instancing;
    Registra<frmMain>(Instancing::Single);
    Registra<frmEsclusioni>(Instancing::Single);
    Registra<frmOpzioni>(Instancing::Single);
    Registra<frmColori>(Instancing::Single);
    Registra<frmTip>(Instancing::Single);
    Registra<frmAboutMe>(Instancing::Single);
    Registra<frmUrl>(Instancing::Single);
    Registra<frmAvviso>(Instancing::Single);
    Registra<frmMessaggi>(Instancing::Single);
    Registra<frmProbabiliAbbinamenti>(Instancing::Single);
    Registra<frmTendenza>(Instancing::NewPerOpen);
    Registra<frmTabelline>(Instancing::NewPerOpen);
    Registra<frmAnalisi>(Instancing::Single);
    Registra<frmDescrizione>(Instancing::Single);
}

} // namespace shell
