/*
 * Adapts a game's archive to the shared level walk through a reader that tells it, draw by draw,
 * whether the draw counts and which numbers it brings.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/RitardiLivelloGioco.h"

#include <algorithm>

namespace stats {

std::array<RitardiLivello, LivelliMostrati> CalcolaRitardiLivelliGioco(const ArchivioGioco& archivio, std::int32_t fine,
                                                                      const std::array<int, LivelliMostrati>& livelli) {
    const auto leggi = [&archivio](std::int32_t d, std::vector<int>& numeri) {
        NumeriEstrazione estratti;
        if (!archivio.Leggi(d, estratti)) return LetturaLivelli::Saltata;
        // A draw whose numbers are all barred still returns Contata, with nothing added.
        for (std::uint8_t x : estratti)
            if (archivio.Filtro.NumeroConsentito(x)) numeri.push_back(x);
        return LetturaLivelli::Contata;
    };
    return CalcolaRitardiLivelli(std::min(fine, archivio.Conta()), archivio.Filtro, leggi, livelli);
}

} // namespace stats
