#include "common/SoloCalcolo.h"
#include "stats/pairings/RicercaNumeri10eLotto.h"

#include <algorithm>

namespace stats {

RisultatoRicerca10eLotto CercaNumeri10eLotto(std::span<const Estrazione10eLotto> estrazioni,
                                             const std::vector<int>& scelti, int minimo) {
    RisultatoRicerca10eLotto r;
    std::array<bool, 91> scelto{};
    for (int n : scelti)
        if (n >= 1 && n <= 90) scelto[static_cast<std::size_t>(n)] = true;
    std::array<std::int32_t, 11> ultima{};
    for (const Estrazione10eLotto& e : estrazioni) {
        const std::int32_t n = ++r.Analizzate;
        RigaRicerca10eLotto riga{e.Indice, e.Numeri, {}, 0};
        for (std::size_t p = 0; p < 20; ++p) {
            const int x = e.Numeri[p];
            riga.Colpito[p] = x >= 1 && x <= 90 && scelto[static_cast<std::size_t>(x)];
            riga.Punteggio += riga.Colpito[p] ? 1 : 0;
        }
        const auto h = static_cast<std::size_t>(std::min(riga.Punteggio, 10));
        ++r.Frequenza[h];
        r.RitardoStorico[h] = std::max(r.RitardoStorico[h], n - ultima[h] - 1);
        ultima[h] = n;
        if (riga.Punteggio >= minimo) r.Righe.push_back(riga);
    }
    for (std::size_t k = 0; k <= 10; ++k) {
        r.Ritardo[k] = r.Analizzate - ultima[k];
        if (r.Frequenza[k] == 0) r.RitardoStorico[k] = r.Analizzate;
    }
    return r;
}

} // namespace stats
