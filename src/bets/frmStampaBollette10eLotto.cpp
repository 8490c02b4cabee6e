/*
 * Hands frmStampaBollette10eLotto the frmGiocate10eLotto form as its FinestraGiocate.
 */
#include "bets/frmStampaBollette10eLotto.h"

#include "bets/frmGiocate10eLotto.h"
#include "ui/App.h"

namespace bets {

FinestraGiocate& frmStampaBollette10eLotto::Finestra() { return ui::form<frmGiocate10eLotto>(); }

} // namespace bets
