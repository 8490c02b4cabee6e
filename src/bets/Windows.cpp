#include "bets/Windows.h"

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
    // Bets (SuperEnalotto, prizes)
    Registra<frmGiocateSuper>();
    Registra<frmStampaBolletteSuper>();
    Registra<frmVincite>();
    Registra<frmCalcolaVincite>();
}

} // namespace bets
