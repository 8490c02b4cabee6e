#pragma once
// The forecast of the numbers of the same decina that follow the five numbers of a draw: for
// each number, over its last V outings before the draw, which numbers of its decina came out
// first afterwards, as a percentage; and its verification over the following colpi.
#include "rational/methods/Sorgente.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::metodi {

struct ParametriPrevisione {
    std::int32_t Fine = 0;          // E: the chosen draw
    std::array<int, 5> Numeri{};    // the five numbers shown (0 for a missing one)
    int Volte = 27;                 // V
    int Minimo = 70;                // M, a percentage
};

struct EsitoPrevisione {
    std::array<bool, 91> Mostrato{}; // the number is put forward (or is a neighbour of one)
    std::array<int, 91> Percentuale{}; // 0: the cell stays empty
    int Massimo = 0;
};

// The hit counts of one number over its last V outings before E (index: the followers).
std::array<int, 91> ColpiNumero(const Ruota& ruota, int numero, std::int32_t fine, int volte);
EsitoPrevisione CalcolaPrevisione(const Ruota& ruota, const ParametriPrevisione& p);

struct ParametriVerifica {
    std::int32_t Fine = 0;
    int Colpi = 5;
    std::vector<int> Numeri; // the numbers verified
};

struct EsitoVerifica {
    std::vector<std::string> Righe; // as the popup lists them: "12 - 15 al 3° colpo", or "Nessun risultato utile"
    int Colpi = 0;                  // the draws read
};
EsitoVerifica VerificaColpi(const Ruota& ruota, const ParametriVerifica& p);

} // namespace rational::metodi
