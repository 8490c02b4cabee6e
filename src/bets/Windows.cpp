#include "bets/Windows.h"

#include "bets/frmGiocate.h"
#include "bets/frmGiocate10eLotto.h"
#include "bets/frmProvaStampaC.h"
#include "bets/frmProvaStampaD.h"
#include "bets/frmProvaStampaE.h"
#include "bets/frmProvaStampaF.h"
#include "bets/frmProvaStampaG.h"
// Bets (SuperEnalotto, prizes)
#include "bets/frmCalcolaVincite.h"
#include "bets/frmGiocateSuper.h"
#include "bets/frmStampaBolletteSuper.h"
#include "bets/frmVincite.h"
// Bets (verification, progressions)
#include "bets/frmProgressioni.h"
#include "bets/frmSceltaDataProgressione.h"
#include "bets/frmSpoglioEstrazioni.h"
#include "bets/frmVerifica.h"
#include "bets/frmVerifica10eLotto.h"
#include "bets/frmVerificaSuperenalotto.h"
#include "bets/frmCalcoloCombinazioni.h"
#include "bets/frmSistemi.h"
#include "bets/frmSistemiOrtogonali.h"
#include "ui/App.h"

namespace bets {

void RegisterBetsWindows() {
    ui::RegisterForm<frmProvaStampaC>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaD>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaE>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaF>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaG>(ui::Instancing::Single);
    // Bets (Lotto, 10eLotto)
    ui::RegisterForm<frmGiocate>(ui::Instancing::Single);
    ui::RegisterForm<frmGiocate10eLotto>(ui::Instancing::Single);
    // Bets (SuperEnalotto, prizes)
    ui::RegisterForm<frmGiocateSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaBolletteSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmVincite>(ui::Instancing::Single);
    ui::RegisterForm<frmCalcolaVincite>(ui::Instancing::Single);
    // Bets (verification, progressions)
    ui::RegisterForm<frmVerifica>(ui::Instancing::Single);
    ui::RegisterForm<frmVerificaSuperenalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmVerifica10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmSpoglioEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmProgressioni>(ui::Instancing::Single);
    ui::RegisterForm<frmSceltaDataProgressione>(ui::Instancing::Single);
    // Number systems
    ui::RegisterForm<frmCalcoloCombinazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmSistemiOrtogonali>(ui::Instancing::Single);
    ui::RegisterForm<frmSistemi>(ui::Instancing::Single);
}

} // namespace bets
