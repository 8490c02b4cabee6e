#pragma once
// The monthly index of the draws (the k-th draw of its calendar month) with the mark
// of each month's last draw, and the colour tables of the draw grids.
#include "ui/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

struct TabelleElenco {
    // Indexes 0 to N, draw indexes of the current game's archive; element 0 is no draw.
    std::vector<std::int32_t> IndiceMensile;
    std::vector<bool> FineMese;
    // Highlight colours by decade index of a number (1-10 -> 0 ... 81-90 -> 8).
    std::array<ui::Color, 9> ColoriSfondoElenco{};
    std::array<ui::Color, 9> ColoriTestoElenco{};
    // Wheel header colours, 1 Bari .. 11 Nazionale; entry 0 unused.
    std::array<ui::Color, 12> ColoriRuoteElenco{};
};

// Program-wide: the last grid (or other caller) that loaded rebuilt them for all.
TabelleElenco& Tabelle();

// Numbers draws 1..N from their date serials (element 0 of date is ignored) into the
// tables. giorniEstrazione is the "Giorni estrazione" setting, Sunday first. Months are
// told apart by year and month, so two Januaries across a gap are two months. Returns
// the largest monthly index met.
std::int32_t CalcolaIndiceMensile(const std::vector<std::int32_t>& date, std::string_view giorniEstrazione,
                                  TabelleElenco& t);
// The same over the current game's archive and the saved draw days, into Tabelle().
std::int32_t CalcolaIndiceMensile();

void ImpostaColoriElenco(TabelleElenco& t);
void ImpostaColoriElenco();

// The index column of a grid row: "U" before the monthly index of a month's last draw.
std::string TestoIndiceMensile(std::int32_t indice);

} // namespace archive
