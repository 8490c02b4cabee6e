#pragma once
// A delay on one Lotto wheel, looking back from a draw: a draw the wheel did not draw (the
// Nazionale before it began, a draw missing from a history) is no draw of that wheel, so it
// lengthens no delay.
#include "common/RecordEstrazione.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace common {

// The draws wheel w (1 to 11) drew after the last one where esce(record) holds, up to draw e
// (from 1); 0 when it holds in e. The look-back reaches back over at most finestra of the
// wheel's draws, e included when the wheel drew it: with no outing there, the draws of the
// wheel looked at. e beyond the archive starts at its last draw.
template <class Esce>
std::int32_t RitardoSullaRuota(std::span<const RecordEstrazione> archivio, int w, std::int32_t e,
                               std::int32_t finestra, Esce&& esce) {
    std::int32_t contate = 0;
    for (std::int32_t d = std::min<std::int32_t>(e, static_cast<std::int32_t>(archivio.size())); d >= 1 && contate < finestra; --d) {
        const RecordEstrazione& r = archivio[static_cast<std::size_t>(d - 1)];
        if (!RuotaEstratta(r, w)) continue;
        if (esce(r)) return contate;
        ++contate;
    }
    return contate;
}

// The draws wheel w (1 to 11) drew from draw 1 up to draw e.
inline std::int32_t EstrazioniSullaRuota(std::span<const RecordEstrazione> archivio, int w, std::int32_t e) {
    return RitardoSullaRuota(archivio, w, e, std::numeric_limits<std::int32_t>::max(), [](const RecordEstrazione&) { return false; });
}

} // namespace common
