#pragma once
// Layout C, the Lotto slip: nine rows of ten numbers, a column of twelve wheel boxes, the
// stake area of seven rows (1 Estratto, 2 Ambo, 3 Terno, 4 Quaterna, 5 Cinquina,
// 6 Estratto determinato, 7 Ambetto) by thirteen denominations, and the five position
// boxes of the Estratto determinato.
#include "bets/slips/Importo.h"

#include <array>
#include <optional>
#include <vector>

namespace bets {

// The amount of each stake column, 0 (200 euro) to 12 (0.05 euro).
inline constexpr std::array<Importo, 13> TagliLotto = {
    Importo::Centesimi(20000), Importo::Centesimi(10000), Importo::Centesimi(5000), Importo::Centesimi(2000),
    Importo::Centesimi(1000),  Importo::Centesimi(500),   Importo::Centesimi(300),  Importo::Centesimi(200),
    Importo::Centesimi(100),   Importo::Centesimi(50),    Importo::Centesimi(20),   Importo::Centesimi(10),
    Importo::Centesimi(5)};

// Reads the layout C measures and fills the number, wheel, stake and position boxes.
void ImpostaSchedinaLotto();
// A dot on position box k (1 to 5) of the Estratto determinato.
void StampaCasellaLotto(int k);
// The stake columns that make up the amount exactly, largest first; nothing when the
// thirteen boxes, each taken once, cannot make it (0.40, 45.00).
std::optional<std::vector<int>> ScomponiImportoLotto(Importo importo);
// Marks the amount in stake row riga (1 to 7). A stake the boxes cannot make up marks
// nothing and raises an error with MessaggioImportoNonStampabile: a printing path checks
// its stakes with ControllaImportoLotto before it starts.
void StampaImportoLotto(Importo importo, int riga);
// False, after telling the user, when the slip cannot show the amount.
bool ControllaImportoLotto(Importo importo);

} // namespace bets
