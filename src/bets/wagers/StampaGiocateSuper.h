#pragma once
// Printing of SuperEnalotto bets: on the two SuperEnalotto slips, their panels packed onto
// as few sheets as the slip holds, and the bet list as a paged table.
#include "bets/wagers/RecordGiocataSuper.h"
#include "bets/slips/modStampaSchedina.h"

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace bets {

// The slip of the "Stampa su schedina" list: entry 0 ("1") layout E, entry 1 ("2") layout F.
Schedina SchedinaScelta(int voce);
// Panels a sheet of the slip holds: 5 on E, one below the other; 2 on F, side by side.
int PannelliPerFoglio(Schedina schedina);

// Prints bets on slips: the printer dialog, the slip page, then the bets from the first to
// the last of the range that intervallo gives (called once the printer is set, 1-based; a
// 0 prints nothing). Each non-empty panel takes the next panel of the sheet; superstars are
// dotted on layout F only, beside their panel. A cancelled printer dialog prints nothing
// silently; any other failure is reported and the printer gets its settings back.
void StampaSchedineSuper(Schedina schedina, std::span<const RecordGiocataSuper> giocate,
                         const std::function<std::pair<int, int>()>& intervallo);

// The list as a table in "Courier New" 10, as many rows a page as fit under a bold header,
// once for each copy chosen in the printer dialog. Each row: "N.", "Pannello A",
// "Pannello B", "Sup A", "Sup B".
void StampaTabulatoSuper(const std::string& nomeArchivio, const std::vector<std::vector<std::string>>& righe);

} // namespace bets
