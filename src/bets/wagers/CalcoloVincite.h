#pragma once
// The win of one Lotto bet worked out by hand: n numbers played on r wheels, s of them
// drawn on the winning wheel, a stake on each sorte. Each sorte wins its stake times the
// prize of (n, sorte) times its winning combinations, shared over the wheels; only the
// part of the gross win above the franchise is taxed.
#include "bets/wagers/Premio.h"

#include <array>

namespace bets {

// Prize per unit of stake by count of numbers played (1..10) and sorte (1..7).
using TabellaPremi = std::array<std::array<double, NumeroSortiPremio + 1>, 11>;
// Stakes or results by sorte 1..7 (index 0 unused).
using PerSorte = std::array<double, NumeroSortiPremio + 1>;

// Winning combinations of a sorte when s numbers played are drawn: s for Estratto,
// s(s-1)/2 for Ambo and Ambetto, C(s, 3..5) for Terno to Cinquina, and 1 for Estratto
// determinato, which is played on one position and pays once for it.
int CombinazioniVincenti(int sortiti, int sorte);

struct Vincita {
    PerSorte Lordo{};                                  // gross win of each sorte (0: none)
    std::array<int, NumeroSortiPremio + 1> Quanti{};   // its winning combinations
    double TotaleLordo = 0;
    double TotalePuntata = 0;
    double Netto = 0;                                  // taxed gross less the stakes; 0 with no win
};

Vincita CalcolaVincita(const TabellaPremi& premi, int numeri, int ruote, int sortiti, const PerSorte& puntate,
                       double aliquotaTasse, double franchigia);

// The gross win after tax: only the part above the franchise is taxed.
double Tassato(double lordo, double franchigia, double aliquotaTasse);

} // namespace bets
