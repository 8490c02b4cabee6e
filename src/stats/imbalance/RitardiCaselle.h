#pragma once
// The delays by boxes: at every counted draw the 90 numbers stand in 90 boxes ranked by
// current delay (box 1 the most delayed, equal delays the smaller number first). Over a
// period each box counts how often the number standing in it came out and how many
// counted draws passed since it last did; each number its frequency, current and
// historical delay. The current delays start from the counted draws before the period.
//
// In a draw the restrictions accept, each chosen wheel gives the numbers of the chosen
// positions in order up to its first missing one (0), which makes the wheel missing; the
// draw counts when fewer wheels than chosen are missing. A refused draw changes nothing.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

struct ParametriCaselle {
    common::Periodo Periodo{.Inizio = 0}; // the period's draws, 1-based
    std::array<bool, 12> Ruote{};      // 1..11, element 0 unused
    std::array<bool, 6> Posizioni{};   // 1..5, element 0 unused
    common::Filtro Filtro;
};

struct NumeroCaselle {
    int Casella = 0;                      // the number's box at the end of the period
    std::int32_t FrequenzaCasella = 0;    // of that box
    std::int32_t RitardoCasella = 0;      // of that box
    std::int32_t Frequenza = 0, Ritardo = 0, Storico = 0;
    std::int32_t Rapporto = 0;            // integer part of current / historical x 100
};

enum class EsitoCaselle {
    Completo,
    Impossibile, // the delays before the period would need draws before draw 1
    Fermato,
};

struct RisultatoCaselle {
    EsitoCaselle Esito = EsitoCaselle::Completo;
    std::array<NumeroCaselle, 91> Numeri{}; // 1..90
    std::int32_t Analizzate = 0;            // counted draws of the period
};

// fermare is asked after every 100 draws of the period, told how many were read; true
// stops the calculation. The backward scan for the delays before the period reads at
// least 30 draws, then 10 more at a time until every number was seen.
RisultatoCaselle CalcolaRitardiCaselle(std::span<const common::RecordEstrazione> archivio, const ParametriCaselle& p,
                                       const std::function<bool(std::int32_t letti)>& fermare = {});

// The 90 numbers in the order of the window's list: 0 (and any other) box ascending,
// 1 historical delay, 2 ratio, 3 number, 4 box frequency, 5 box delay; the greatest
// first, equal values the smaller number first.
std::vector<int> OrdinaCaselle(const RisultatoCaselle& r, int ordine);

} // namespace stats
