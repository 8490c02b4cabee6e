#pragma once
// The printout and the text report of the classic formations window of the two games: a heading
// of three centred lines, then the list's rows in its current order.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct RigaFormazioneMostrata {
    std::string Testo;
    std::array<std::string, 3> Celle; // delay, longest delay, frequency
    std::array<bool, 3> Grassetto{};
};

struct FormazioniMostrate {
    std::string Gioco = "10eLotto";    // as the title names it: "10eLotto" or "Superenalotto"
    std::string Ricerca;               // "Decine", "Novine", "Ottine" or the kind's caption
    std::string Sorte;                 // the sorte's text
    std::string DataDa, DataA;
    std::array<std::string, 4> Colonne; // the list's column headings
    std::vector<RigaFormazioneMostrata> Righe;
};

std::vector<std::string> RapportoFormazioni(const FormazioniMostrate& m);
// Courier New 12; each copy ends with a new page.
void StampaFormazioni(ui::Printer& p, int copie, const FormazioniMostrate& m);

} // namespace stats
