/*
 * Registers the windows for slips, bets, checks, progressions and number systems with the form
 * registry, one call for each class. The calls are independent of one another, and all use the
 * Single instancing mode.
 */
#include "bets/Windows.h"

#include "bets/wagers/frmGiocate.h"
#include "bets/wagers/frmGiocate10eLotto.h"
#include "bets/slips/frmProvaStampaC.h"
#include "bets/slips/frmProvaStampaD.h"
#include "bets/slips/frmProvaStampaE.h"
#include "bets/slips/frmProvaStampaF.h"
#include "bets/slips/frmProvaStampaG.h"
// Bets (SuperEnalotto, prizes)
#include "bets/wagers/frmCalcolaVincite.h"
#include "bets/wagers/frmGiocateSuper.h"
#include "bets/wagers/frmStampaBolletteSuper.h"
#include "bets/wagers/frmVincite.h"
// Bets (verification, progressions)
#include "bets/wagers/frmProgressioni.h"
#include "bets/wagers/frmSceltaDataProgressione.h"
#include "bets/wagers/frmSpoglioEstrazioni.h"
#include "bets/wagers/frmVerifica.h"
#include "bets/wagers/frmVerifica10eLotto.h"
#include "bets/wagers/frmVerificaSuperenalotto.h"
#include "bets/systems/frmCalcoloCombinazioni.h"
#include "bets/systems/frmSistemi.h"
#include "bets/systems/frmSistemiOrtogonali.h"
#include "ui/App.h"

namespace bets {

// The window class itself is the template argument, so a new window needs both its header among
// the includes above and a call here.
void RegisterBetsWindows() {
    ui::RegisterForm<frmProvaStampaC>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaD>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaE>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaF>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaG>(ui::Instancing::Single);
    // Bets (Lotto, 10eLotto)
    ui::RegisterForm<frmGiocate>(ui::Instancing::Single);
    // The 10eLotto bets have a window class of their own beside the Lotto one, so each is
    // registered separately.
    ui::RegisterForm<frmGiocate10eLotto>(ui::Instancing::Single);
    // Bets (SuperEnalotto, prizes)
    ui::RegisterForm<frmGiocateSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmStampaBolletteSuper>(ui::Instancing::Single);
    ui::RegisterForm<frmVincite>(ui::Instancing::Single);
    ui::RegisterForm<frmCalcolaVincite>(ui::Instancing::Single);
    // Bets (verification, progressions)
    ui::RegisterForm<frmVerifica>(ui::Instancing::Single);
    // The three checking windows, for Lotto, SuperEnalotto and 10eLotto, are likewise separate
    // classes and not one class with a setting.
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
