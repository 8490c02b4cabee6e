#pragma once
// The ambi of a lunghetta: every ambo of the group, and the frequency and current delay
// of every ambo of the 90 numbers over a period, counted only in the draws of the chosen
// months that the restrictions accept and in which at least one chosen wheel was drawn.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace stats {

// Indexed [smaller][larger], 0..90; row and column 0 and the cells with a >= b stay 0.
using TabellaAmbiLunghetta = std::array<std::array<std::int32_t, 91>, 91>;

struct RitardiAmbiLunghetta {
    TabellaAmbiLunghetta Frequenza{}; // outcomes, twice when an ambo came out on two wheels of a draw
    TabellaAmbiLunghetta Ritardo{};   // counted draws after the latest outcome; all of them when none
    std::int32_t Contate = 0; // the counted draws
};

struct ParametriAmbiLunghetta {
    common::Periodo Periodo;
    std::array<bool, 12> Ruote{}; // wheels 1 to 11; element 0 unused
    std::array<bool, 13> Mesi{};  // months 1 to 12; element 0 unused
    common::Filtro Filtro;
};

// The table of the period, walked from its last draw back. Numbers the restriction
// excludes, and stored numbers outside 1..90, form no ambo. A period that ends before it
// starts gives the cleared table.
void CalcolaRitardiAmbi(std::span<const common::RecordEstrazione> archivio, const ParametriAmbiLunghetta& p,
                        RitardiAmbiLunghetta& r);

// Every ambo of the group (numbers ascending): by the smaller number, then the larger.
std::vector<std::pair<int, int>> AmbiDelGruppo(const std::vector<int>& numeri);

} // namespace stats
