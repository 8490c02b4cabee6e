#pragma once
// The prize table as the verification and the progressions read it.
#include "bets/wagers/Progressione.h"
#include "bets/wagers/VerificaVincite.h"

namespace bets {

// The windows that price wins open only when the table is there; otherwise the message
// "Archivio PREMIO.IND mancante" has been shown and false comes back.
bool PremiDisponibili();
// The table as the Lotto verification uses it: prizes to two decimals, tax and franchise.
TabellaPremiLotto PremiVerifica();
// The table as the progressions use it: prizes to three decimals.
TabellaPremiProgressione PremiProgressioni();

} // namespace bets
