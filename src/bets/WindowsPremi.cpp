/*
 * Registers the prize table window, frmVincite, with Single instancing.
 */
#include "bets/frmVincite.h"
#include "ui/App.h"

namespace bets {

void RegistraTabellaVincite() { ui::RegisterForm<frmVincite>(ui::Instancing::Single); }

} // namespace bets
