// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "bets/slips/frmProvaStampaC.h"
#include "bets/slips/frmProvaStampaD.h"
#include "bets/slips/frmProvaStampaE.h"
#include "bets/slips/frmProvaStampaF.h"
#include "bets/slips/frmProvaStampaG.h"

namespace bets {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmProvaStampaC>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaD>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaE>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaF>(ui::Instancing::Single);
    ui::RegisterForm<frmProvaStampaG>(ui::Instancing::Single);
}

} // namespace bets
