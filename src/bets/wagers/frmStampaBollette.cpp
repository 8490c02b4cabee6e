/*
 * Hands the shared range dialog the application's frmGiocate window to work on.
 */
#include "bets/wagers/frmStampaBollette.h"

#include "bets/wagers/frmGiocate.h"
#include "ui/App.h"

namespace bets {

FinestraGiocate& frmStampaBollette::Finestra() { return ui::form<frmGiocate>(); }

} // namespace bets
