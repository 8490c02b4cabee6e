// The windows of this folder, registered with the form factory.
#include "common/Context.h"
#include "common/frmCercaArgomento.h"
#include "common/frmDati.h"
#include "common/frmElaborazioni.h"
#include "common/frmFormazioniParticolari.h"
#include "common/frmFormazioniParticolariRitFre.h"
#include "common/frmStoppaElaborazioni.h"
#include "ui/Registro.h"

namespace common {

// Each form is registered as Single. The closing assignment puts frmDati::SeguiUltimaEstrazione in
// the Context, so code holding only the Context can reach the period panel through that hook; it
// belongs with the registration of frmDati.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmDati>(ui::Instancing::Single);
    ui::RegisterForm<frmStoppaElaborazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmElaborazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniParticolari>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniParticolariRitFre>(ui::Instancing::Single);
    ui::RegisterForm<frmCercaArgomento>(ui::Instancing::Single);
    ctx().AggiornaPannelloDati = frmDati::SeguiUltimaEstrazione;
}

} // namespace common
