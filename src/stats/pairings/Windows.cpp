// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/pairings/frmAbbinamenti.h"
#include "stats/pairings/frmFreqPosDet.h"
#include "stats/pairings/frmRicercaNumeri10eLotto.h"
#include "stats/pairings/frmRicercaNumeriSuperEnalotto.h"

namespace stats {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmAbbinamenti>(ui::Instancing::Single);
    ui::RegisterForm<frmFreqPosDet>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeri10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeriSuperEnalotto>(ui::Instancing::Single);
}

} // namespace stats
