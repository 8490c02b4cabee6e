#pragma once
// The level delays of the 90 Lotto numbers: looking back from the end draw over the
// chosen wheels (taken together) and positions, the level-L delay of a number is the
// count of counted draws after the draw that brought it for the L-th time; level 1 is
// the ordinary current delay.
//
// A draw the restrictions refuse is read past and adds nothing, as does a draw none of the
// chosen wheels drew. A draw one of them drew is counted, and every chosen wheel is read at
// the chosen positions in order 1 to 5 up to its first missing number (0): a wheel that
// did not draw gives nothing. A number scores once a draw, however many times it came out.
//
// The walk looks at its progress after 30 draws read and then every 10 more, and stops
// at the first look that finds every allowed number at the level. A walk that reads draw
// 1 before such a look gives no result for the level.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace stats {

struct ParametriRitardiLivelli {
    std::int32_t Fine = 0;           // end draw; beyond the archive its last draw
    std::array<bool, 12> Ruote{};    // 1..11 Bari..Nazionale; element 0 unused
    std::array<bool, 6> Posizioni{}; // 1..5; element 0 unused
    common::Filtro Filtro;           // the search restrictions
};

// The levels 1 to 30 the window offers, and the number of levels it shows at once.
constexpr int LivelloMassimo = 30;
constexpr int LivelliMostrati = 5;

struct RitardiLivello {
    bool Disponibile = false;              // false: the archive could not fill the level
    std::array<std::int32_t, 91> Ritardo{}; // by number 1..90, for the allowed numbers
};

// archivio holds draws 1..n at indexes 0..n-1. A level below 1 is taken as 1.
RitardiLivello CalcolaRitardiLivello(std::span<const common::RecordEstrazione> archivio,
                                     const ParametriRitardiLivelli& p, int livello);
// The levels of the five lists in one walk; each equals CalcolaRitardiLivello at its level.
std::array<RitardiLivello, LivelliMostrati> CalcolaRitardiLivelli(std::span<const common::RecordEstrazione> archivio,
                                                                 const ParametriRitardiLivelli& p,
                                                                 const std::array<int, LivelliMostrati>& livelli);

// The same walk over the draws of any game: leggi(d, numeri) puts the allowed numbers of
// draw d (1..fine), each once, into numeri and tells how the draw takes part.
enum class LetturaLivelli {
    Saltata,    // refused: neither scores nor counts
    Contata,    // scores and counts
};
using LettoreLivelli = std::function<LetturaLivelli(std::int32_t d, std::vector<int>& numeri)>;
std::array<RitardiLivello, LivelliMostrati> CalcolaRitardiLivelli(std::int32_t fine, const common::Filtro& filtro,
                                                                 const LettoreLivelli& leggi,
                                                                 const std::array<int, LivelliMostrati>& livelli);

// The rows of a level's list: the numbers the restrictions allow (NumeroConsentito) with
// their delays, by delay from the highest down, equal delays by number ascending; or by
// number ascending. None when the level has no result.
std::vector<std::pair<int, std::int32_t>> OrdinaRitardiLivello(const RitardiLivello& r, bool perNumero,
                                                               const common::Filtro& filtro);

// The computed mean delay of a level: level x 18 / wheels, times 5 / positions when the
// positions are determined. No wheel, or determined positions with none ticked, give 0.
double MediaLivello(int livello, int ruote, bool posizioniDeterminate, int posizioni);

} // namespace stats
