#pragma once
// The formation group by spies: decina by decina, the numbers of the decina's latest draw up to
// the end draw, their spies at the N-th last outing (the decina's numbers in the first draw
// after that outing holding the decina), and for each spy the followers that came out first
// most often after its last N outings, when that count reaches the minimum.
#include "rational/methods/Sorgente.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::metodi {

struct ParametriSpie {
    std::int32_t Fine = 0; // the end draw
    int Volte = 27;        // N
    int Minimo = 6;        // the least count of a follower (3..9)
};

struct EsitoSpie {
    std::array<std::vector<int>, 9> Ultimi; // by decina column 0..8, ascending
    std::array<std::vector<int>, 9> Spie;   // the shown spies, at most five a column
    std::vector<int> Gruppo;                // ascending
};

EsitoSpie CalcolaSpie(const Ruota& ruota, const ParametriSpie& p);
// "13-17-52".
std::string TestoGruppoSpie(const std::vector<int>& gruppo);

} // namespace rational::metodi
