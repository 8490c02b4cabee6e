#pragma once
// The highlight pass of the Lotto draw grid: row stripes, then the marks of the chosen
// mode over the 36 rows of 55 numbers on screen.
#include "ui/Color.h"

#include <array>
#include <cstdint>
#include <vector>

namespace archive {

// The highlight choices of one game, shared by its grid and its dialog; they outlive both.
struct SceltaEvidenziazione {
    std::array<bool, 91> NumeriEvidenziati{}; // element 0 never selected
    int SorteMinima = 0;                      // 0 until the dialog opens: taken as 1
    int TipoEvidenziazione = 0;               // 0 selection, 1..5 pattern modes
};
SceltaEvidenziazione& SceltaLotto();

struct ColoreCella {
    ui::Color BackColor = 0xFFFFFF;
    ui::Color ForeColor = 0;
    bool Bold = false;
};

// numeri: rows of 55 numbers (five per wheel, 0 = missing), screen order. rigaChiara is
// the grid's stripe flag, inverted once per row and once more per pass, so a draw keeps
// its stripe when the view moves by one. Returns the colours of every cell, row by row.
std::vector<ColoreCella> EvidenziaElenco(const std::vector<std::array<std::int32_t, 55>>& numeri,
                                         const SceltaEvidenziazione& scelta, bool& rigaChiara);

} // namespace archive
