/*
 * Tallies the drawn numbers by position in one pass over the accepted draws, then adds the five
 * position rows into row 0. The walk itself, with its period and date restrictions, is left to
 * PerOgniEstrazioneValida; the callback handles wheels, positions and number restrictions.
 */
#include "common/SoloCalcolo.h"
#include "stats/pairings/FrequenzePosizione.h"

#include "stats/terni/GruppiNumeri.h"

namespace stats {

FrequenzePosizione CalcolaFrequenzePosizione(std::span<const common::RecordEstrazione> archivio,
                                             const ParametriFrequenzePosizione& p) {
    FrequenzePosizione f{};
    PerOgniEstrazioneValida(archivio, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro,
                            [&](std::int32_t, const common::RecordEstrazione& rec) {
                                for (int w = 1; w <= 11; ++w) {
                                    if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
                                    for (int pos = 1; pos <= 5; ++pos) {
                                        const int n = rec.Ruote[w - 1][pos - 1];
                                        // A zero ends the wheel, but the positions before it stay
                                        // counted: 12, 40, 0 adds one outing in positions 1 and 2.
                                        if (n == 0) break;
                                        // A damaged record's code above 90 is no number: it has no column.
                                        if (n > 90 || !p.Filtro.NumeroConsentito(n)) continue;
                                        ++f[static_cast<std::size_t>(pos)][static_cast<std::size_t>(n)];
                                    }
                                }
                            });
    // Row 0 is summed only after the walk, so it agrees with rows 1 to 5: 3, 0, 2, 1 and 4 outings
    // give 7 + 3 = 10.
    for (std::size_t n = 1; n <= 90; ++n)
        for (std::size_t pos = 1; pos <= 5; ++pos) f[0][n] += f[pos][n];
    return f;
}

} // namespace stats
