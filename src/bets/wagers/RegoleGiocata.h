#pragma once
// The slip rules of one Lotto bet, the same for a bet typed in the bet window and for
// the schede of a system: each stake a multiple of 5 cents, a total from 1 to 200 euro
// in steps of 50 cents, and no sorte beyond the numbers played.
#include "bets/slips/Importo.h"

#include <array>
#include <cstdint>

namespace bets {

// Cents of an amount, halves to even.
std::int64_t CentesimiImporto(Importo importo);
// The message for a stake above 0 that is not a multiple of 5 cents; nullptr otherwise.
const char* ErroreImportoSorte(std::int64_t centesimi);
// The message for a bet whose stakes add up to these cents: none, below 1 euro, above
// 200 euro, not a multiple of 50 cents; nullptr when the total is allowed.
const char* ErroreTotaleGiocata(std::int64_t centesimi);
// The message when a sorte from Ambo to Cinquina is staked (giocate by stake slot) on
// fewer numbers than it needs; nullptr otherwise.
const char* ErroreNumeriGiocata(const std::array<bool, 12>& giocate, int numeri);

} // namespace bets
