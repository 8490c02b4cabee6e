// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "stats/games/frmAmbiSuperenalotto.h"
#include "stats/games/frmFrequenzeGioco.h"
#include "stats/games/frmPrecursoriSuperEnalotto.h"
#include "stats/games/frmRitMulti10eLotto.h"
#include "stats/games/frmRitMultiSuperEnalotto.h"
#include "stats/games/frmRitardiGioco.h"
#include "stats/games/frmRitardoSincronoSuperEnalotto.h"
#include "stats/games/frmSestineSuperEnalotto.h"
#include "stats/games/frmTerniSuperEnalotto.h"

namespace stats {

// Each registration names a concrete class, so a new window needs its header included above and
// its own line here. Windows shared by two games are registered once per game through their
// derived classes: frmFrequenzeGioco itself is absent because its constructor needs a name and a
// game, which frmFrequenzeSuperEnalotto and frmFrequenze10eLotto supply. Every window here is
// registered with Instancing::Single.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmRitardiSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardi10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmFrequenzeSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmFrequenze10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmRitMulti10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmRitMultiSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmTerniSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmAmbiSuperenalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmPrecursoriSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmSestineSuperEnalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmRitardoSincronoSuperEnalotto>(ui::Instancing::Single);
}

} // namespace stats
