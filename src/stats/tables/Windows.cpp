// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/tables/frmAmbataTabellone.h"
#include "stats/tables/frmAmbataTabelloneStorico.h"
#include "stats/tables/frmAmbataTabelloneSuper.h"
#include "stats/tables/frmMaxStorici10eLotto.h"
#include "stats/tables/frmTabelloneClassico10eLotto.h"
#include "stats/tables/frmTabelloneStoricoSuperenalotto.h"
#include "stats/tables/frmTabelloniAnalitici.h"

namespace stats {

// Registers each table window of this folder with the form factory, together with its instancing
// mode. The two registered as NewPerOpen are the maxima windows that a board opens for its own
// period, so several can stay open side by side; the other five are registered as Single.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmAmbataTabellone>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataTabelloneStorico>(ui::Instancing::NewPerOpen);
    ui::RegisterForm<frmTabelloneClassico10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmMaxStorici10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmTabelloniAnalitici>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbataTabelloneSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmTabelloneStoricoSuperenalotto>(ui::Instancing::NewPerOpen);
}

} // namespace stats
