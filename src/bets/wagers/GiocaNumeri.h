#pragma once
// How an analysis window plays its numbers: its "Gioca" button shows the bet window of
// its game, without an owner and without blocking; the weighted scoring windows then
// write their numbers into the window's number boxes txtEstratto(1) to txtEstratto(10).
#include <span>

namespace bets {

// Shows "Giocate Lotto", loading it the first time; a window already open keeps its bet
// and its list.
void MostraGiocate();
// Shows it and writes numeri[i] into txtEstratto(i + 1) for each number above 0 (at
// most ten); the other boxes, the wheels, the stakes and the list are left as they are.
// Nothing is checked until the user adds or prints the bet.
void GiocaNumeri(std::span<const int> numeri);

// The same for "Giocate 10eLotto".
void MostraGiocate10eLotto();
void GiocaNumeri10eLotto(std::span<const int> numeri);

} // namespace bets
