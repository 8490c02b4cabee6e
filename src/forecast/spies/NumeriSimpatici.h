#pragma once
// The spy-number search of the three games: the draws (on Lotto, the draws and wheels) where at
// least k of up to ten chosen numbers come out, the numbers, ambi or terni drawn with them in
// the same draw or in the next N usable draws, and the combinations of spies that came out.
#include "common/Periodo.h"
#include "forecast/spies/UsciteSpia.h"

namespace forecast::spie {

struct ParametriSimpatici {
    std::vector<int> Spie;                    // ascending
    int Minimo = 1;                           // k
    Sorte Tipo = Sorte::Estratti;
    std::int32_t Successive = 0;              // N; 0 the same draw
    common::Periodo Periodo;                  // the period as chosen; its last N draws only follow
    std::uint32_t PostiCercati = ~std::uint32_t{0}, PostiSpiati = ~std::uint32_t{0};
    std::array<bool, 12> Ruote{false, true};  // Lotto wheels 1 to 11; the twins' one wheel is 1
    bool Consecutive = false, SoloUltima = false;
    common::Filtro Filtro;
};

struct RisultatoSimpatici {
    std::vector<RigaSpiata> Spiati;
    std::vector<RigaCombinazione> Ricercati;
    std::int32_t Considerate = 0;
    bool Interrotta = false; // stopped: both lists empty
};

// Every spy search: the outings of the spies p.Spie standing on spie (numbers, or pair sums), what
// comes out with them on numeri, and the outings grouped by their combination text.
// escludiSpie keeps the spies out of the counts of their own draw; vuotaNonConta lets no following
// draw missing a spied number count toward N.
RisultatoSimpatici CercaSpie(const TabellaEstrazioni& spie, const TabellaEstrazioni& numeri, const ParametriSimpatici& p,
                             bool escludiSpie, bool vuotaNonConta, const std::function<bool()>& fermo = {});

// t holds the draws of the period (Inizio..Fine) of the window's game.
RisultatoSimpatici CercaSimpatici(const TabellaEstrazioni& t, const ParametriSimpatici& p,
                                  const std::function<bool()>& fermo = {});

} // namespace forecast::spie
