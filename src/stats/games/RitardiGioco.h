#pragma once
// The current and historical delays of the 90 numbers in the draws of a game, and their
// ratio: the twin of the Lotto delays for the SuperEnalotto (one part of the draw) and
// the 10eLotto. The result, its orders and the ratio's hundredths are the Lotto ones.
#include "stats/delays/Ritardi.h"
#include "stats/games/EstrazioniGioco.h"

#include <cstdint>
#include <functional>

namespace stats {

struct RisultatoRitardiGioco {
    RisultatoRitardi Ritardi;
    std::int32_t EstrazioniValide = 0; // valid draws of the period
};

// Current delays: valid draws after a number's last appearance up to and including the
// end draw, read back from fine towards draw 1 (all valid draws when it never came out).
// Historical delays: over the valid draws of inizio..fine, the longest run strictly
// between two appearances; the run before the first appearance counts one less than the
// valid draws before it, and the run after the last one is not counted. A start below 1
// is draw 1; an end beyond the archive is its last draw. avanzamento is told n - inizio
// at every 50th draw index of the period, and then stop is asked: a true answer ends the
// pass there, the delays marked Interrotto.
RisultatoRitardiGioco CalcolaRitardiGioco(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                          const std::function<void(std::int32_t)>& avanzamento = {},
                                          const std::function<bool()>& stop = {});

} // namespace stats
