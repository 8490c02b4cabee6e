#pragma once
// The printout and the text report of the imbalance table by cycles, built from the
// window's texts at the time of the output and the list's rows in their shown order.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct IntestazioneScompensati {
    std::string Formazione; // the chosen item: "Numeri", "Decine", ..
    std::string Ruota;      // the wheel's name without trailing blanks
    std::string Data;       // dd/mm/yyyy
    std::string Cicli, Estrazioni; // the two boxes' texts as they stand
    bool Gruppi = false;           // a grouping rather than the numbers
};

// One list row as shown: row text, Frequenza, Ritardo, Scompenso.
using RigaScompensoMostrata = std::array<std::string, 4>;

// "Quintara - Scompenso Numeri su Bari al 05/01/2021" and " 20 cicli da 18 estrazioni".
std::array<std::string, 2> TitoliScompensati(const IntestazioneScompensati& t);
// "Scompensati_BA.txt"
std::string NomeRapportoScompensati(const std::string& sigla);

// The report's lines: titles, table heading, then 10 group lines or 45 number lines
// (rows i and i + 45 side by side).
std::vector<std::string> RapportoScompensati(const IntestazioneScompensati& t,
                                             const std::vector<RigaScompensoMostrata>& righe);

// Every copy in Courier New 10, a new page between copies.
void StampaScompensati(ui::Printer& p, int copie, const IntestazioneScompensati& t,
                       const std::vector<RigaScompensoMostrata>& righe);

} // namespace stats
