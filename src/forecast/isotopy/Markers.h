#pragma once
// Markers: the draws of a period in which a number came out on a wheel, and for each of the
// wheel's five positions the numbers drawn there in the draws that follow.
#include "common/Periodo.h"
#include "forecast/isotopy/modAurelan.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace forecast::isotopy {

struct ParametriMarkers {
    common::Periodo Periodo;
    int Ruota = 1;  // 1 to 11
    int Numero = 1; // 1 to 90
    int Colpi = 9;  // 1 to 18
};

struct RisultatoMarkers {
    std::int32_t Uscite = 0;      // the cases
    std::int32_t Esaminate = 0;   // draws of the period with the wheel's five numbers
    std::array<std::array<std::int32_t, 91>, 6> Sortite{}; // position 1 to 5, number 1 to 90
    std::array<std::int32_t, 6> Max{};
};

RisultatoMarkers CalcolaMarkers(Estrazioni a, const ParametriMarkers& p);
// Position p's list: the six most frequent numbers, plain digits, with their count.
std::vector<Riga> MarkersPosizione(const RisultatoMarkers& r, int p);

} // namespace forecast::isotopy
