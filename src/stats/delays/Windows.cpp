// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/delays/frmAmbetti.h"
#include "stats/delays/frmAmbi.h"
#include "stats/delays/frmFrequenze.h"
#include "stats/delays/frmRitFreAmbetti.h"
#include "stats/delays/frmRitardi.h"
#include "stats/delays/frmRitardoSincrono.h"
#include "stats/delays/frmSpaziDeterminati.h"

namespace stats {

// RegisterForm takes the window's class itself as its template argument, so a window added to this
// list also needs its header among the includes above. Every window here is registered as
// Instancing::Single.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmFrequenze>(ui::Instancing::Single);
    ui::RegisterForm<frmSpaziDeterminati>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardoSincrono>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardi>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbi>(ui::Instancing::Single);
    ui::RegisterForm<frmRitFreAmbetti>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbetti>(ui::Instancing::Single);
}

} // namespace stats
