#pragma once
// The highlight passes of the draw grids: row stripes, then the marks of the chosen
// mode over the rows on screen. The Lotto pass knows the pattern modes; the
// SuperEnalotto and 10eLotto passes mark chosen numbers only.
#include "ui/Color.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

// The highlight choices of one game, shared by its grid and its dialog; they outlive both.
struct SceltaEvidenziazione {
    std::array<bool, 91> NumeriEvidenziati{}; // element 0 never selected
    int SorteMinima = 0;                      // 0 until the dialog opens: taken as 1
    int TipoEvidenziazione = 0;               // Lotto: 0 selection, 1..6 pattern modes
    bool IncludiJolly = false;                // SuperEnalotto: a chosen jolly / superstar
    bool IncludiSuperstar = false;            // is marked too
};
SceltaEvidenziazione& SceltaLotto();
SceltaEvidenziazione& SceltaSuper();
SceltaEvidenziazione& Scelta10eLotto();

struct ColoreCella {
    ui::Color BackColor = 0xFFFFFF;
    ui::Color ForeColor = 0;
    bool Bold = false;
    std::string ToolTipText;
};

// The notes of the alternate-draw mode for the rows shown, 55 per row ("" = none).
using NoteRiga = std::array<std::string, 55>;

// numeri: rows of 55 numbers (five per wheel, 0 = missing), screen order. rigaChiara is
// the grid's stripe flag, inverted once per row and once more per pass, so a draw keeps
// its stripe when the view moves by one. note: the alternate-draw notes of the same
// rows, read by mode 6 only. Returns the colours of every cell, row by row.
std::vector<ColoreCella> EvidenziaElenco(const std::vector<std::array<std::int32_t, 55>>& numeri,
                                         const SceltaEvidenziazione& scelta, bool& rigaChiara,
                                         const std::vector<NoteRiga>& note = {});

// The pass of the SuperEnalotto and 10eLotto grids. Each row's first `contate` cells
// count towards the minimum sorte and are marked when the row reaches it; a later cell
// c is marked, whatever the count, when its number is chosen and extra[c - contate]
// (jolly, superstar) is true. A cell below 1 ("0", "-", empty) is never marked.
std::vector<ColoreCella> EvidenziaScelti(const std::vector<std::vector<std::int32_t>>& numeri, std::size_t contate,
                                         const std::vector<bool>& extra, const SceltaEvidenziazione& scelta,
                                         bool& rigaChiara);

// The formation buttons of the highlight dialogs: 0 cadenza, 1 decina, 2 figura, 3 gemelli,
// 6 controfigura, 7 radicali. The digit buttons a formation enables (da > a: none) and
// whether digit d of formation f selects number n.
struct CifreAbilitate {
    int da, a;
};
CifreAbilitate CifreFormazione(int formazione);
bool NumeroDellaFormazione(int formazione, int cifra, int n);

} // namespace archive
