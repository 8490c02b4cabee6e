#pragma once
// Hand-made Lotto tables, the folder's random ones and the families' group arithmetic, for the literal walks of the
// single-wheel tabulato tests.
#include "TabellaCasuale.h"
#include "common/TabellaEstrazioni.h"
#include "rational/followup/Seguito.h"

#include <algorithm>
#include <array>
#include <random>

namespace prova_ruota {

inline common::TabellaEstrazioni Vuota(std::int32_t d) {
    common::TabellaEstrazioni t;
    t.Inizio = 1;
    t.Fine = d;
    t.Valori.assign(static_cast<std::size_t>(d) * 11 * 5, 0);
    t.Valida.assign(static_cast<std::size_t>(d), 1);
    return t;
}

inline void Metti(common::TabellaEstrazioni& t, std::int32_t d, int r, std::array<int, 5> v) {
    auto* p = const_cast<std::uint8_t*>(t.Ruota(d, r));
    for (std::size_t i = 0; i < 5; ++i) p[i] = static_cast<std::uint8_t>(v[i]);
}

// d draws of five distinct numbers 1..massimo on every wheel, now and then a wheel not drawn.
inline common::TabellaEstrazioni Casuale(std::mt19937& rng, std::int32_t d, int massimo) {
    return provagruppi::Casuale(rng, d, massimo, 25);
}

// The group of a number by each family's arithmetic; a missing number belongs to none.
inline int Gruppo(rational::seguito::Famiglia f, int x) {
    using rational::seguito::Famiglia;
    if (x < 1 || x > 90) return -1;
    switch (f) {
    case Famiglia::Decine: return (x - 1) / 10 + 1;
    case Famiglia::Cadenze: return x % 10;
    case Famiglia::Figure: return (x - 1) % 9 + 1;
    default: return (x - 1) % 15 + 1;
    }
}

inline bool Tiene(const common::TabellaEstrazioni& t, std::int32_t d, int r, int n) {
    const auto* v = t.Ruota(d, r);
    return std::find(v, v + 5, n) != v + 5;
}

} // namespace prova_ruota
