/*
 * Hands the shared range dialog the application's frmGiocate10eLotto window to work on.
 */
#include "bets/wagers/frmStampaBollette10eLotto.h"

#include "bets/wagers/frmGiocate10eLotto.h"
#include "ui/App.h"

namespace bets {

FinestraGiocate& frmStampaBollette10eLotto::Finestra() { return ui::form<frmGiocate10eLotto>(); }

} // namespace bets
