#pragma once
// The spy sums: up to twelve sums of two extracts of a Lotto wheel as spies, and the numbers,
// ambi or terni drawn on the same wheel with them, in the same draw or in the next N draws.
#include "forecast/spies/NumeriSimpatici.h"

namespace forecast::spie {

struct ParametriSomme {
    std::vector<int> Somme;                  // distinct, in box order
    bool Fuori90 = false;                    // sums above 90 lose 90
    int Minimo = 1;                          // k
    Sorte Tipo = Sorte::Estratti;
    std::int32_t Successive = 0;             // N; 0 the same draw
    std::int32_t Inizio = 1, Fine = 0;       // the period as chosen; its last N draws only follow
    std::uint32_t PostiSpiati = ~std::uint32_t{0};
    std::array<bool, 12> Ruote{false, true}; // wheels 1 to 11
    bool Consecutive = false;
    common::Filtro Filtro;
};

RisultatoSimpatici CercaSommeSpia(std::span<const common::RecordEstrazione> archivio, const ParametriSomme& p);

} // namespace forecast::spie
