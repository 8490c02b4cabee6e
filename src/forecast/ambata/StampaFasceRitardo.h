#pragma once
// The printout and the text report of the delay bands: the title, the restrictions, the
// table of the 90 numbers as the list shows them and the summary grid, in one layout.
#include "forecast/ambata/FasceRitardo.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast {

struct FasceMostrate {
    std::string TestoRuote, TestoPosizioni; // of the last calculation
    std::string DataFine;                   // the picker's date at the click
    LimitiFasce Limiti;                     // of the last calculation
    std::string Restrizioni;
    // The list's rows in their order: item, column 2, the six band cells.
    std::vector<std::array<std::string, 8>> Righe;
    // The summary grid: row titles and the six captions of each row.
    std::array<std::string, 5> Descrizioni;
    std::array<std::array<std::string, 6>, 5> Riepilogo;
    bool Tutte = false;
    std::vector<std::string> Sigle; // the ticked wheels' codes now
};

// "Fasce_ritardo_Tutte" or "Fasce_ritardo" with "_" and each ticked wheel's code.
std::string NomeRapportoFasce(const FasceMostrate& m);
std::vector<std::string> RapportoFasce(const FasceMostrate& m);
// Two pages a copy (rows 1 to 60, then 61 to 90 and the summary); copies follow one
// another in one document.
void StampaFasce(ui::Printer& p, int copie, const FasceMostrate& m);

} // namespace forecast
