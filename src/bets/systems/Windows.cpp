// The windows of this folder, registered with the form factory.
#include "ui/Registro.h"

#include "bets/systems/frmCalcoloCombinazioni.h"
#include "bets/systems/frmSistemi.h"
#include "bets/systems/frmSistemiOrtogonali.h"

namespace bets {

QUINTARA_FINESTRE {
    ui::RegisterForm<frmCalcoloCombinazioni>(ui::Instancing::Single);
    ui::RegisterForm<frmSistemiOrtogonali>(ui::Instancing::Single);
    ui::RegisterForm<frmSistemi>(ui::Instancing::Single);
}

} // namespace bets
