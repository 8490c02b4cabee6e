#pragma once
// What an analysis window selects, as one value its calculation can take: the period with
// its description, the wheels, the draw positions, the search restrictions and the game.
// A window fills it from its own controls (LeggiSelezione in modSettaggi.h) and hands it,
// or the part of it the calculation reads, to the calculation's parameter record.
#include <array>
#include <cstdint>

#include "common/Filtro.h"
#include "common/Periodo.h"

namespace common {

// Games, the values of GiocoCorrente.
inline constexpr std::int16_t GiocoLotto = 0;
inline constexpr std::int16_t Gioco10eLotto = 1;
inline constexpr std::int16_t GiocoSuperEnalotto = 2;

struct Selezione {
    ::common::Periodo Periodo;
    std::array<bool, 12> Ruote{};    // 1..11 Bari..Nazionale; element 0 unused
    std::array<bool, 6> Posizioni{}; // 1..5; element 0 unused
    ::common::Filtro Filtro;         // the search restrictions
    std::int16_t Gioco = GiocoLotto;
};

} // namespace common
