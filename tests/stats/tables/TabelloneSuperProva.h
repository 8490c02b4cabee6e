#pragma once
// The SuperEnalotto table record of one draw worked out the long way, for the table tests.
#include "common/RecordSuperEnalotto.h"
#include "stats/tables/TabelloneSuper.h"

#include <span>
#include <vector>

namespace prova {

// The record of draw n the long way: the 230 draws read in order, each compared with every
// earlier row, then the entries of the rows still waiting. False past sixty entries.
inline bool RecordSuperLetterale(std::span<const common::RecordSuperEnalotto> a, std::int32_t n,
                                 stats::RecordTabelloneSuper& record, stats::RecordLivelliSuper& livelli) {
    record.fill(0);
    livelli.fill(255);
    if (n < 230) return true;
    struct Riga {
        std::array<int, 6> numeri;
        int ritardo;
        std::int32_t indice;
    };
    std::vector<Riga> righe;
    for (std::int32_t i = n - 229; i <= n; ++i) {
        const auto& r = a[static_cast<std::size_t>(i - 1)];
        bool completa = true;
        for (auto x : r.Numeri) completa = completa && x != 0;
        if (!completa) continue;
        Riga nuova{{}, 0, i};
        for (std::size_t p = 0; p < 6; ++p) nuova.numeri[p] = r.Numeri[p];
        for (auto& riga : righe) {
            bool colpita = false;
            for (auto& x : riga.numeri)
                for (auto y : nuova.numeri)
                    if (x != 0 && x == y) x = 0, colpita = true;
            riga.ritardo = colpita ? 0 : riga.ritardo + 1;
        }
        righe.push_back(nuova);
    }
    livelli.fill(0);
    int voci = 0;
    const int j = static_cast<int>(righe.size());
    for (int k = 0; k < j; ++k) {
        int c = 0;
        for (auto x : righe[static_cast<std::size_t>(k)].numeri) c += x > 0;
        if (c == 0) continue;
        if (voci == 60) return record.fill(0), livelli.fill(255), false;
        ++livelli[static_cast<std::size_t>(c - 1)];
        auto* e = record.data() + 11 * voci++;
        e[0] = static_cast<std::uint8_t>(j - 1 - k);
        e[1] = static_cast<std::uint8_t>(righe[static_cast<std::size_t>(k)].ritardo);
        e[2] = static_cast<std::uint8_t>('0' + c);
        for (std::size_t p = 0; p < 6; ++p)
            e[3 + p] = static_cast<std::uint8_t>(righe[static_cast<std::size_t>(k)].numeri[p]);
        e[9] = static_cast<std::uint8_t>(righe[static_cast<std::size_t>(k)].indice / 100);
        e[10] = static_cast<std::uint8_t>(righe[static_cast<std::size_t>(k)].indice % 100);
    }
    return true;
}

} // namespace prova
