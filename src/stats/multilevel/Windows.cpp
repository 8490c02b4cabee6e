// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/multilevel/frmRitMulti.h"
#include "stats/multilevel/frmRitMulti3.h"
#include "stats/multilevel/frmRitMulti3Top10.h"
#include "stats/multilevel/frmRitPosAmbi.h"
#include "stats/multilevel/frmRitPosDet.h"

namespace stats {

QUINTARA_FINESTRE {
    // Opened by the multilevel delays calculation, not by a menu.
    ui::RegisterForm<frmRitMulti3Top10>(ui::Instancing::Single);
    ui::RegisterForm<frmRitPosDet>(ui::Instancing::Single);
    ui::RegisterForm<frmRitPosAmbi>(ui::Instancing::Single);
    ui::RegisterForm<frmRitMulti>(ui::Instancing::Single);
    ui::RegisterForm<frmRitMulti3>(ui::Instancing::Single);
}

} // namespace stats
