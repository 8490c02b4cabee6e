/*
 * Fills a frequency and delay table for all pairs of 1 to 90 in one backward pass over the
 * archive, and lists a group's pairs. Going from the newest draw, the first meeting with a pair
 * fixes its delay and later ones only raise its frequency.
 */
#include "common/SoloCalcolo.h"
#include "stats/searches/AmbiLunghetta.h"

#include "stats/searches/RicercaNumeri.h"

#include <algorithm>
#include <string_view>

namespace stats {

void CalcolaRitardiAmbi(std::span<const common::RecordEstrazione> archivio, const ParametriAmbiLunghetta& p,
                        RitardiAmbiLunghetta& r) {
    for (auto& riga : r.Frequenza) riga.fill(0);
    for (auto& riga : r.Ritardo) riga.fill(0);
    r.Contate = 0;
    int ruoteScelte = 0;
    for (int w = 1; w <= 11; ++w) ruoteScelte += p.Ruote[static_cast<std::size_t>(w)] ? 1 : 0;
    // Draw positions count from 1, so both ends are clamped to the archive and d - 1 below stays
    // in range.
    const std::int32_t fine = std::min<std::int32_t>(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    std::int32_t contate = 0;
    for (std::int32_t d = fine; d >= inizio; --d) {
        const common::RecordEstrazione& rec = archivio[static_cast<std::size_t>(d - 1)];
        if (!p.Filtro.ValidaEstrazione(std::string_view(rec.Data, 8), rec.GiornoSettimana)) continue;
        if (!MeseScelto(p.Mesi, rec)) continue;
        int mancanti = 0;
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* ruota = rec.Ruote[w - 1];
            if (ruota[0] == 0) {
                ++mancanti;
                continue;
            }
            std::array<int, 5> n{};
            // Refused numbers become 0 and sort to the front, where the pair test skips them: 45 7
            // 90 12 33 with 33 refused gives 0 7 12 45 90, six pairs.
            for (std::size_t q = 0; q < 5; ++q) n[q] = p.Filtro.NumeroConsentito(ruota[q]) ? ruota[q] : 0;
            std::sort(n.begin(), n.end());
            for (std::size_t i = 0; i < 5; ++i)
                for (std::size_t k = i + 1; k < 5; ++k) {
                    // Equal numbers (a damaged record) make no ambo.
                    if (n[i] <= 0 || n[k] <= n[i]) continue;
                    auto& f = r.Frequenza[static_cast<std::size_t>(n[i])][static_cast<std::size_t>(n[k])];
                    if (f == 0) r.Ritardo[static_cast<std::size_t>(n[i])][static_cast<std::size_t>(n[k])] = contate;
                    ++f;
                }
        }
        // Raised only after all wheels are read, so a pair in the newest counted draw has delay 0.
        // With no wheel chosen, 0 < 0 counts nothing.
        if (mancanti < ruoteScelte) ++contate;
    }
    for (std::size_t a = 1; a <= 89; ++a)
        for (std::size_t b = a + 1; b <= 90; ++b)
            if (r.Frequenza[a][b] == 0) r.Ritardo[a][b] = contate;
    r.Contate = contate;
}

// Writing i + 1 < size() keeps an empty group from wrapping below zero.
std::vector<std::pair<int, int>> AmbiDelGruppo(const std::vector<int>& numeri) {
    std::vector<std::pair<int, int>> ambi;
    for (std::size_t i = 0; i + 1 < numeri.size(); ++i)
        for (std::size_t k = i + 1; k < numeri.size(); ++k) ambi.emplace_back(numeri[i], numeri[k]);
    return ambi;
}

} // namespace stats
