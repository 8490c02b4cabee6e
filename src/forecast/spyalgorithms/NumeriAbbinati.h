#pragma once
// The numbers paired with a capogioco's value: going back from a draw, each outing of the value
// on a game wheel is a case, and every other number of that wheel in the case draw or in the
// accepted draws just before and just after it counts once for the case.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace forecast::strivon {

struct NumeroAbbinato {
    int Numero = 0;
    int Presenze = 0;
};
struct EsitoNumeriAbbinati {
    int Casi = 0;
    std::vector<NumeroAbbinato> Numeri; // most cases first, then ascending numbers
};

// Draws fine down to inizio (1-based), stopping after the draw that brings the cases to ten.
EsitoNumeriAbbinati CercaNumeriAbbinati(std::span<const common::RecordEstrazione> archivio, const common::Filtro& filtro,
                                        const std::array<bool, 12>& ruoteGioco, std::int32_t inizio, std::int32_t fine,
                                        int valore, std::size_t quanti);

// "  40.0%  n.    7": the share of cases right-aligned in five, then the number in four.
std::string RigaNumeroAbbinato(const NumeroAbbinato& n, int casi);

} // namespace forecast::strivon
