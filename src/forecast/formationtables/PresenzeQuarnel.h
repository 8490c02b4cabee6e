#pragma once
// The presence table of the ticked formations: one letter per presence of a number in a
// ticked formation, the initial of the wheel chosen when the table was filled, and the
// numbers grouped by their presence count.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace forecast::quarnel {

// The cells of numbers 1 to 90 (element 0 unused): a blank, then the letters.
using CellePresenze = std::array<std::string, 91>;
CellePresenze CelleVuote();

// B C F G M N P R T V for Bari to Venezia, Z for Nazionale (and any other index).
char LetteraRuota(int ruota);

// One letter for every number 1..90 of every formation text (parts that are not 1..90
// have no cell), then every cell of three characters or more put in character order.
void AggiungiPresenze(CellePresenze& celle, const std::vector<std::string>& formazioni, char lettera);

// For every presence count some number has, from the smallest: the count and the
// numbers with it, ascending, joined by "-".
struct RigaPresenze {
    int Presenze = 0;
    std::string Numeri;
};
std::vector<RigaPresenze> RaggruppaPresenze(const CellePresenze& celle);

// The printed pieces of a list of numbers: one line up to 73 characters, else cut at the
// last dash among the first 74, then 72, characters (the dash left out).
std::vector<std::string> PezziPresenze(std::string_view lista);

} // namespace forecast::quarnel
