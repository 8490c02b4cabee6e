// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/imbalance/frmEquilibrioInstabile.h"
#include "stats/imbalance/frmRitardiCaselle.h"
#include "stats/imbalance/frmRitardiConsecutivi.h"
#include "stats/imbalance/frmScompensati.h"
#include "stats/imbalance/frmScompensatiRaz.h"

namespace stats {

// Makes the folder's windows known to the form factory, each with single instancing. A window
// added to this folder needs its include above and a line of its own here.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmScompensati>(ui::Instancing::Single);
    ui::RegisterForm<frmScompensatiRaz>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardiCaselle>(ui::Instancing::Single);
    ui::RegisterForm<frmEquilibrioInstabile>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardiConsecutivi>(ui::Instancing::Single);
}

} // namespace stats
