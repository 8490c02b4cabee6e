#include "bets/Windows.h"

#include "bets/frmGiocate.h"
#include "bets/frmGiocate10eLotto.h"
#include "bets/frmProvaStampaC.h"
#include "bets/frmProvaStampaD.h"
#include "bets/frmProvaStampaE.h"
#include "bets/frmProvaStampaF.h"
#include "bets/frmProvaStampaG.h"
// Bets (SuperEnalotto, prizes)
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
#include "ui/App.h"

namespace bets {

namespace {
template <class T>
void Registra() {
    ui::app().RegisterForm(T::FormName, ui::Instancing::Single, [] { return std::make_unique<T>(); });
}
} // namespace

void RegisterBetsWindows() {
    Registra<frmProvaStampaC>();
    Registra<frmProvaStampaD>();
    Registra<frmProvaStampaE>();
    Registra<frmProvaStampaF>();
    Registra<frmProvaStampaG>();
    // Bets (Lotto, 10eLotto)
    Registra<frmGiocate>();
    Registra<frmGiocate10eLotto>();
    // Bets (SuperEnalotto, prizes)
    Registra<frmGiocateSuper>();
    Registra<frmStampaBolletteSuper>();
    Registra<frmVincite>();
    // Bets (verification, progressions)
    ui::RegisterForm<frmVerifica>(ui::Instancing::Single);
    ui::RegisterForm<frmVerificaSuperenalotto>(ui::Instancing::Single);
    ui::RegisterForm<frmVerifica10eLotto>(ui::Instancing::Single);
    ui::RegisterForm<frmSpoglioEstrazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmProgressioni>(ui::Instancing::Single);
    ui::RegisterForm<frmSceltaDataProgressione>(ui::Instancing::Single);
}

} // namespace bets
