#pragma once
// The multilevel delays of the 90 numbers in the draws of a game: the walk of the Lotto
// level delays over the valid draws of the game (invalid ones neither score nor count).
#include "stats/games/EstrazioniGioco.h"
#include "stats/multilevel/RitardiLivelli.h"

#include <array>
#include <cstdint>

namespace stats {

// The five levels' delays at fine (an end beyond the archive is its last draw).
std::array<RitardiLivello, LivelliMostrati> CalcolaRitardiLivelliGioco(const ArchivioGioco& archivio, std::int32_t fine,
                                                                      const std::array<int, LivelliMostrati>& livelli);

} // namespace stats
