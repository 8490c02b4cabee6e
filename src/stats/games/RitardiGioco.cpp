/*
 * Computes the delays in two passes over one archive. The first walks back from the end draw and
 * fixes each number's current delay the first time it is seen, reaching before the period's start
 * when it must; the second walks the period forward and builds the historical delays. The ratios
 * come last, since they need both.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/RitardiGioco.h"

#include <algorithm>

namespace stats {

RisultatoRitardiGioco CalcolaRitardiGioco(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                          const std::function<void(std::int32_t)>& avanzamento,
                                          const std::function<bool()>& stop) {
    RisultatoRitardiGioco esito;
    RisultatoRitardi& r = esito.Ritardi;
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min(fine, archivio.Conta());
    NumeriEstrazione numeri;

    // Backwards until every number has come out: the delays of the numbers seen are final.
    std::array<bool, 91> visto{};
    int visti = 0;
    std::int32_t c = 0;
    for (std::int32_t n = fine; n >= 1 && visti < 90; --n) {
        if (!archivio.Leggi(n, numeri)) continue;
        for (std::uint8_t x : numeri) {
            if (visto[x]) continue;
            visto[x] = true;
            // c holds the valid draws already passed, so a number of the latest valid draw gets 0
            // and one first seen three valid draws before it gets 3.
            r.Attuale[x] = c;
            ++visti;
        }
        ++c;
    }
    for (std::size_t x = 1; x <= 90; ++x)
        if (!visto[x]) r.Attuale[x] = c;

    CorseStoriche corse;
    std::int32_t p = 0;
    for (std::int32_t n = inizio; n <= fine; ++n) {
        if ((n - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(n - inizio);
            if (stop && stop()) {
                r.Interrotto = true;
                return esito;
            }
        }
        if (!archivio.Leggi(n, numeri)) continue;
        for (std::uint8_t x : numeri) corse.Uscita(x, p, r.Storico[x]);
        ++p;
    }
    esito.EstrazioniValide = p;

    for (std::size_t x = 1; x <= 90; ++x) {
        // No historical delay means no ratio: the division would be by zero.
        if (r.Storico[x] <= 0) continue;
        r.Rapporto[x] = static_cast<double>(r.Attuale[x]) / static_cast<double>(r.Storico[x]);
        r.Centesimi[x] = CentesimiDi(r.Attuale[x], r.Storico[x]);
    }
    return esito;
}

} // namespace stats
