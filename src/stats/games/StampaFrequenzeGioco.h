#pragma once
// The printout and the text report of the frequencies windows of the SuperEnalotto and
// the 10eLotto, from the grid as the window shows it: cells 1-45 and 46-90 side by side.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct FrequenzeGiocoMostrate {
    bool Super = true;                            // the SuperEnalotto layout, else the 10eLotto one
    std::string DataInizio, DataFine;             // the pickers' dates when the output starts
    std::string Restrizioni;                      // the restriction lines, CR LF between them
    std::array<std::string, 90> Numeri, Valori;   // the grid, cell by cell ("" = empty)
};

// "Frequenze_superenalotto", "Frequenze10eLotto.txt".
std::string NomeRapportoFrequenzeGioco(const FrequenzeGiocoMostrate& m);
std::vector<std::string> RapportoFrequenzeGioco(const FrequenzeGiocoMostrate& m);
// Courier New 12; the SuperEnalotto copies are parted by a new page, every 10eLotto copy
// ends with one.
void StampaFrequenzeGioco(ui::Printer& p, int copie, const FrequenzeGiocoMostrate& m);

} // namespace stats
