// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/terni/frmFormazioniAmbetto.h"
#include "stats/terni/frmFormazioniClassiche.h"
#include "stats/terni/frmNumeriRipetuti.h"
#include "stats/terni/frmNumeriRipetutiSuperEnalotto.h"
#include "stats/terni/frmTerni.h"
#include "stats/terni/frmWizard.h"

namespace stats {

// Registers each window class of the folder with the form factory, all of them under the Single
// instancing mode. A window added to the folder needs its own line here, and its class must be
// declared by one of the headers included above.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmFormazioniClassiche>(ui::Instancing::Single);
    ui::RegisterForm<frmTerni>(ui::Instancing::Single);
    ui::RegisterForm<frmNumeriRipetuti>(ui::Instancing::Single);
    ui::RegisterForm<frmNumeriRipetutiSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmWizard>(ui::Instancing::Single);
    ui::RegisterForm<frmWizardTerni>(ui::Instancing::Single);
    ui::RegisterForm<frmFormazioniAmbetto>(ui::Instancing::Single);
}

} // namespace stats
