#pragma once
// Layout D, the first 10eLotto slip: one grid of the 90 numbers in nine rows of ten, as
// on the Lotto slip, and a row of six amount boxes below it. Numbers are marked with
// StampaPuntoNumero; amount box k (1 to 6) is CaselleImporti(k, 0).
#include "bets/slips/Importo.h"

#include <array>
#include <optional>
#include <vector>

namespace bets {

// The amount of each 10eLotto amount box, indexed by box 1 to 6 (entry 0 unused): the
// numbering of the bet window's stake options.
inline constexpr std::array<Importo, 7> Importi10eLotto = {
    Importo(), Importo::Centesimi(100), Importo::Centesimi(150), Importo::Centesimi(200),
    Importo::Centesimi(300), Importo::Centesimi(500), Importo::Centesimi(1000)};

// Reads the layout D measures, fills the number boxes, clears every stake box and fills
// the six amount boxes.
void ImpostaSchedina10eLotto();
// The amount boxes (1 to 6) that make up the amount exactly, largest first; nothing when
// no combination of the six, each taken once, makes it (0.50, 25.00).
std::optional<std::vector<int>> ScomponiImporto10eLotto(Importo importo);
// Marks the amount on the amount boxes of the 10eLotto slip set up last. A stake the boxes
// cannot make up marks nothing and raises an error with MessaggioImportoNonStampabile.
void StampaImporto10eLotto(Importo importo);
// False, after telling the user, when the slip cannot show the amount.
bool ControllaImporto10eLotto(Importo importo);

} // namespace bets
