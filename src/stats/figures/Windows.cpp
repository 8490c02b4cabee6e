// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/figures/frmAmbataCicli.h"
#include "stats/figures/frmRicercaFigure.h"
#include "stats/figures/frmRicercaNumeri.h"

namespace stats {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmRicercaFigure>(ui::Instancing::Single);
    ui::RegisterForm<frmRicercaNumeri>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataCicli>(ui::Instancing::Single);
}

} // namespace stats
