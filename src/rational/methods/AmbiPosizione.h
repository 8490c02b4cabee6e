#pragma once
// The ambi di posizione: for each position of a draw, the last N earlier draws with the same
// number in that position on the wheel, and the ambi in decina of the nine draws after each.
#include "rational/methods/Sorgente.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rational::metodi {

struct ParametriAmbiPosizione {
    std::int32_t Analizzata = 0; // A
    std::array<int, 5> Numeri{}; // the numbers shown for the five positions
    int Volte = 1;               // N, 1..99
};

struct EsitoAmbiPosizione {
    std::array<long long, 9> AmbiDecina{};  // decina 0..8
    std::array<long long, 91> Conteggio{};  // per number
};

EsitoAmbiPosizione CalcolaAmbiPosizione(const Ruota& ruota, const ParametriAmbiPosizione& p);

} // namespace rational::metodi
