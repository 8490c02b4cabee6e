/*
 * Fills the draw board from an archive record and steps through the archive to a draw the caller
 * accepts; Carica clears marks set on the draw before.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/shared/TavolaEstrazione.h"

#include <algorithm>

namespace cyclometry {

void TavolaEstrazione::Carica(std::int32_t indice, const common::RecordEstrazione& estrazione) {
    Indice = indice;
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) Numeri[static_cast<std::size_t>(Casella(w, p))] = estrazione.Ruote[w - 1][p - 1];
    PulisciSegni();
}

std::string TavolaEstrazione::Testo(int e) const {
    const int n = Numeri[static_cast<std::size_t>(e)];
    return n <= 0 ? std::string("-") : std::to_string(n);
}

std::int32_t Scorri(std::int32_t da, int direzione, std::int32_t ultima,
                    const std::function<bool(std::int32_t)>& ferma) {
    if (ultima < 1) return 0;
    std::int32_t corrente = std::clamp(da, std::int32_t{1}, ultima);
    if (direzione < 0) {
        do {
            // From draw 1 a backward step asks ferma of draw 1 again and answers 1, so 0 comes
            // only from an empty archive or a forward step with nothing ahead.
            corrente = std::max<std::int32_t>(1, corrente - 1);
            if (ferma(corrente)) break;
        } while (corrente > 1);
        return corrente;
    }
    if (corrente >= ultima) return 0;
    do {
        ++corrente;
        if (ferma(corrente)) break;
    } while (corrente < ultima);
    return corrente;
}

} // namespace cyclometry
