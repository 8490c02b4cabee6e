#pragma once
// The control block of the last 18 draws: the five numbers of one wheel in the draws ending at
// the current one, and a control grid of a group (a decina, a quindicina or a Lumira sestina)
// repeating in each number's column the draws it came out in, with the outings per column
// folded into three partial totals and a grand total.
#include "rational/methods/Sorgente.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rational::metodi {

inline constexpr int RigheBlocco = 18;

struct BloccoEstrazioni {
    std::array<std::string, RigheBlocco> Date;                 // row 0 the oldest; "" for a draw below 1
    std::array<std::array<int, 5>, RigheBlocco> Numeri{};      // 0 for a missing number
};
// Draws d - 17 .. d.
BloccoEstrazioni LeggiBlocco(const Ruota& ruota, std::int32_t d);

enum class TipoGriglia { Decine, Quindicine, Sestina };

// The numbers of the grid's columns and its title: decina v (0..8), quindicina v (0..5),
// sestina v (1..15).
std::vector<int> ColonneGriglia(TipoGriglia tipo, int v);
std::string TitoloGriglia(TipoGriglia tipo, int v);

struct Griglia {
    TipoGriglia Tipo = TipoGriglia::Decine;
    std::vector<int> Intestazione;                       // the column numbers (0 when unset)
    std::vector<std::array<int, RigheBlocco>> Celle;     // [column][row]: the number or 0
    std::array<int, 4> Totali{};                         // 0 the grand total, 1..3 the partial ones
};
// The grid over the block for the headers given.
Griglia RiempiGriglia(const BloccoEstrazioni& b, TipoGriglia tipo, const std::vector<int>& intestazione);
// The columns (from 1) after which the printed rows put a "|".
std::vector<int> SeparatoriGriglia(TipoGriglia tipo);

} // namespace rational::metodi
