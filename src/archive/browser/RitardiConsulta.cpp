/*
 * Computes per-number delays and frequencies for one wheel straight from the archive records, and
 * marks the extremes of a list of values. The three functions share no state; a wheel outside
 * 1..11 gives all zeros, and draw numbers from 1 are turned into indexes from 0 at each read.
 */
#include "common/SoloCalcolo.h"
#include "archive/browser/RitardiConsulta.h"

#include <algorithm>

namespace archive {

std::array<int, 91> RitardiRuota(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t p) {
    std::array<int, 91> ritardo{};
    if (ruota < 1 || ruota > 11) return ritardo;
    p = std::min<std::int32_t>(p, static_cast<std::int32_t>(archivio.size()));
    std::array<bool, 91> visto{};
    int visti = 0, conta = 0, limite = 100;
    for (std::int32_t i = 0; p - i >= 1; ++i) {
        if (i >= limite) {
            if (visti == 90) break;
            limite += 10;
        }
        const auto& numeri = archivio[static_cast<std::size_t>(p - i - 1)].Ruote[ruota - 1];
        // Numbers standing before a missing one still count as met: 5, 12, 0 gives 5 and 12 the
        // current delay, but the draw does not raise conta.
        bool estratta = true;
        for (int k = 0; k < 5; ++k) {
            const int n = numeri[k];
            if (n == 0) {
                estratta = false;
                break;
            }
            if (n <= 90 && !visto[static_cast<std::size_t>(n)]) {
                ritardo[static_cast<std::size_t>(n)] = conta;
                visto[static_cast<std::size_t>(n)] = true;
                ++visti;
            }
        }
        if (estratta) ++conta;
    }
    // A number not met takes the count of all valid draws read, the longest delay that can be
    // stated from them.
    for (std::size_t n = 1; n <= 90; ++n)
        if (!visto[n]) ritardo[n] = conta;
    return ritardo;
}

std::array<int, 91> FrequenzeRuota(std::span<const common::RecordEstrazione> archivio, int ruota,
                                   std::int32_t inizio, std::int32_t fine) {
    std::array<int, 91> conta{};
    if (ruota < 1 || ruota > 11) return conta;
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min<std::int32_t>(fine, static_cast<std::int32_t>(archivio.size()));
    for (std::int32_t d = inizio; d <= fine; ++d) {
        const auto& numeri = archivio[static_cast<std::size_t>(d - 1)].Ruote[ruota - 1];
        for (int k = 0; k < 5 && numeri[k] != 0; ++k)
            if (numeri[k] <= 90) ++conta[numeri[k]];
    }
    return conta;
}

std::vector<int> EstremiVisualizzati(std::span<const int> valori) {
    std::vector<int> marca(valori.size(), 0);
    if (valori.empty()) return marca;
    const auto [minimo, massimo] = std::minmax_element(valori.begin(), valori.end());
    for (std::size_t i = 0; i < valori.size(); ++i) {
        if (valori[i] == *massimo) marca[i] = 1;
        // Tested second so that the smallest overwrites the greatest: 4, 4, 4 gives 2, 2, 2.
        if (valori[i] == *minimo) marca[i] = 2;
    }
    return marca;
}

} // namespace archive
