#pragma once
// Spy, spied and the prevalent number of a decade: on one Lotto wheel, after each outing of the
// spy at chosen positions, the next outing of the spied number is an event; the numbers of one
// decade drawn on that wheel in the N shots after each event are counted shot by shot.
#include "common/Periodo.h"
#include "forecast/spies/UsciteSpia.h"

namespace forecast::spie {

struct ParametriSpiaSpiato {
    int Ruota = 1;                           // 1 to 11
    int Spia = 0, Spiato = 0;                // 1 to 90
    std::uint32_t Posti = ~std::uint32_t{0}; // the spy's positions
    int Colpi = 3;                           // N, 1 to 9
    int Decina = 1;                          // 1 to 9; 0 matches no number
    common::Periodo Periodo;
    common::Filtro Filtro;
};

struct RigaDecina {
    int Numero = 0;
    std::int32_t Totale = 0;
    std::array<std::int32_t, 10> Colpi{}; // 1 to N
};

struct RisultatoSpiaSpiato {
    std::int32_t Eventi = 0;
    std::vector<RigaDecina> Righe; // highest total first, equal totals by number; at most 20
    bool Interrotto = false;       // stopped before the last outing of the spy: no rows
};

// At each outing of the spy avanzamento, when given, is told how far into the period it
// lies, and then stop is asked: a true answer ends the search there, marked Interrotto.
RisultatoSpiaSpiato CercaSpiaSpiato(std::span<const common::RecordEstrazione> archivio, const ParametriSpiaSpiato& p,
                                    const std::function<void(std::int32_t)>& avanzamento = {},
                                    const std::function<bool()>& stop = {});

} // namespace forecast::spie
