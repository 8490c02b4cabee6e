#pragma once
// Layout G, the second 10eLotto slip: five panels of the 90 numbers in six rows of
// fifteen, one below the other, and six amount boxes in two columns below the fifth panel.
#include "bets/slips/Importo.h"

namespace bets {

// Reads the layout G measures, fills the number boxes of panel 0, clears every stake box
// and fills the six amount boxes. DistanzaPannelliG must hold a number: any other text
// raises error 13 before a table is written.
void ImpostaSchedina10eLotto2();
// A dot on the box of number n (1 to 90) in panel pannello (0 to 4).
void StampaNumero10eLotto2(int n, int pannello);
// The same marking as StampaImporto10eLotto, on whichever 10eLotto slip was set up last.
void StampaImporto10eLotto2(Importo importo);

} // namespace bets
