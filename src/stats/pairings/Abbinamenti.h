#pragma once
// The numbers drawn with a chosen number on the same wheel in the same draw: how often
// each came out with it over the chosen wheels and period, in all and within its decina,
// cadenza and figura.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace stats {

struct ParametriAbbinamenti {
    common::Periodo Periodo;           // first and last draw index, from 1
    std::array<bool, 12> Ruote{};      // 1 to 11; element 0 unused
    std::array<bool, 6> Posizioni{};   // 1 to 5, all set when positions are not restricted
    int Numero = 1;                    // the ambata
    bool Ultime18 = false;             // stop at the 18th case met
    common::Filtro Filtro;
};

struct RisultatoAbbinamenti {
    std::int32_t Casi = 0; // wheel-draws with the ambata in a chosen position
    // How many cases each number took part in; the ambata's own entry is Casi.
    std::array<std::int32_t, 91> Frequenza{};
    std::int32_t Massima = 0;
};

// Wheel by wheel from Bari, each from the end of the period back: a wheel-draw with a
// missing number is no case. With Ultime18 the walk ends at the 18th case.
RisultatoAbbinamenti CalcolaAbbinamenti(std::span<const common::RecordEstrazione> archivio,
                                        const ParametriAbbinamenti& p);

enum class ClasseAbbinamento { Assoluto, Decina, Cadenza, Figura };

// The allowed numbers other than the ambata, of its class, by decreasing frequency and
// equal frequencies by increasing number, those never out with it last: number and
// frequency. Number 90 is in the decina of 81 to 89.
std::vector<std::pair<int, std::int32_t>> ListaAbbinamenti(const RisultatoAbbinamenti& r, ClasseAbbinamento classe,
                                                            int numero, const common::Filtro& filtro);

} // namespace stats
