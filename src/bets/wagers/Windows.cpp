// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "bets/wagers/frmCalcolaVincite.h"
#include "bets/wagers/frmGiocate.h"
#include "bets/wagers/frmGiocate10eLotto.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "bets/wagers/frmProgressioni.h"
#include "bets/wagers/frmSceltaDataProgressione.h"
#include "bets/wagers/frmSpoglioEstrazioni.h"
#include "bets/wagers/frmStampaBolletteSuper.h"
#include "bets/wagers/frmVerifica.h"
#include "bets/wagers/frmVerifica10eLotto.h"
#include "bets/wagers/frmVerificaSuperenalotto.h"
#include "bets/wagers/frmVincite.h"

namespace bets {

// Each window included above has its own line here, and a new window of this folder needs both the
// include and the line. All are registered as Single. The win calculator relies on the frmVincite
// entry: it opens that window through its FormName, casts the result to frmVincite and reads the
// prizes and the tax rate from its boxes, so that name must keep leading to that type.
QUINTARA_FINESTRE {
    ui::RegisterForm<frmGiocate>(ui::Instancing::Single);
    ui::RegisterForm<frmGiocate10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmGiocateSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaBolletteSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmVincite>(ui::Instancing::Single);
    ui::RegisterForm<frmCalcolaVincite>(ui::Instancing::Single);
    ui::RegisterForm<frmVerifica>(ui::Instancing::Single);
    ui::RegisterForm<frmVerificaSuperenalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmVerifica10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmSpoglioEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmProgressioni>(ui::Instancing::Single);
    ui::RegisterForm<frmSceltaDataProgressione>(ui::Instancing::Single);
}

} // namespace bets
