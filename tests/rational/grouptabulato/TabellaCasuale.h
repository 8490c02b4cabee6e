#pragma once
// A random Lotto table of d draws on 11 wheels for the tests of this folder: each wheel five
// distinct numbers up to massimo (small ranges repeat numbers across wheels), a wheel left
// empty about once in vuota + 1 draws (never with vuota 0).
#include "common/TabellaEstrazioni.h"

#include <algorithm>
#include <random>

namespace provagruppi {

inline common::TabellaEstrazioni Casuale(std::mt19937& rng, std::int32_t d, int massimo, int vuota = 0) {
    common::TabellaEstrazioni t;
    t.Ruote = 11;
    t.Posizioni = 5;
    t.Fine = d;
    t.Valori.assign(static_cast<std::size_t>(d) * 55, 0);
    t.Valida.assign(static_cast<std::size_t>(d), 1);
    std::uniform_int_distribution<int> num(1, massimo), vuote(0, std::max(vuota, 1));
    for (std::int32_t e = 1; e <= d; ++e)
        for (int r = 1; r <= 11; ++r) {
            auto* v = const_cast<std::uint8_t*>(t.Ruota(e, r));
            if (vuota > 0 && vuote(rng) == 0) continue;
            for (int p = 0; p < 5; ++p) {
                int x;
                do x = num(rng);
                while (std::find(v, v + p, x) != v + p);
                v[p] = static_cast<std::uint8_t>(x);
            }
        }
    return t;
}

} // namespace provagruppi
