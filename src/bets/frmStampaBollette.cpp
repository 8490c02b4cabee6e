/*
 * Hands frmStampaBollette the frmGiocate form as its FinestraGiocate.
 */
#include "bets/frmStampaBollette.h"

#include "bets/frmGiocate.h"
#include "ui/App.h"

namespace bets {

FinestraGiocate& frmStampaBollette::Finestra() { return ui::form<frmGiocate>(); }

} // namespace bets
