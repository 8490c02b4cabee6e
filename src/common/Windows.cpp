#include "common/Windows.h"

#include "common/Context.h"
#include "common/frmDati.h"
#include "common/frmElaborazioni.h"
#include "common/frmFormazioniParticolari.h"
#include "common/frmFormazioniParticolariRitFre.h"
#include "common/frmStoppaElaborazioni.h"
#include "ui/App.h"

namespace common {

void RegisterCommonWindows() {
    ui::RegisterForm<frmDati>(ui::Instancing::Single);
    ui::RegisterForm<frmStoppaElaborazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmElaborazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniParticolari>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniParticolariRitFre>(ui::Instancing::Single);
    ctx().AggiornaPannelloDati = frmDati::SeguiUltimaEstrazione;
}

} // namespace common
