#pragma once
// Small Lotto tables for the signal tests: random ones with wheels left undrawn now and then,
// and hand-written draws of wheel 1.
#include "common/TabellaEstrazioni.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace segnali_prova {

inline common::TabellaEstrazioni Vuota(std::int32_t d) {
    common::TabellaEstrazioni t;
    t.Fine = d;
    t.Valori.assign(static_cast<std::size_t>(d) * 55, 0);
    t.Valida.assign(static_cast<std::size_t>(d), 1);
    return t;
}

inline common::TabellaEstrazioni Casuale(std::mt19937& rng, std::int32_t d, int massimo) {
    auto t = Vuota(d);
    std::uniform_int_distribution<int> num(1, massimo), vuota(0, 15);
    for (std::int32_t e = 1; e <= d; ++e)
        for (int r = 1; r <= 11; ++r) {
            auto* v = const_cast<std::uint8_t*>(t.Ruota(e, r));
            if (vuota(rng) == 0) continue; // a wheel not drawn that day
            for (int p = 0; p < 5; ++p) {
                int x;
                do x = num(rng);
                while (std::find(v, v + p, x) != v + p);
                v[p] = static_cast<std::uint8_t>(x);
            }
        }
    return t;
}

inline common::TabellaEstrazioni Manuale(const std::vector<std::array<int, 5>>& righe) {
    auto t = Vuota(static_cast<std::int32_t>(righe.size()));
    for (std::size_t d = 0; d < righe.size(); ++d)
        for (std::size_t k = 0; k < 5; ++k)
            const_cast<std::uint8_t*>(t.Ruota(static_cast<std::int32_t>(d + 1), 1))[k] = static_cast<std::uint8_t>(righe[d][k]);
    return t;
}

// The decina 1..9, 0 for a missing number.
inline int Dec(int x) { return (x + 9) / 10; }

} // namespace segnali_prova
