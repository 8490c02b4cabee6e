#pragma once
// The printout and the text report of the delays windows of the SuperEnalotto and the
// 10eLotto, from the grid as the window shows it: rows 1-45 and 46-90 side by side.
#include "stats/delays/StampaRitardi.h"
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

struct RitardiGiocoMostrati {
    std::string Gioco;       // "Superenalotto" or "10eLotto", as the titles name the game
    std::string DataFine;    // the end picker's date when the output starts
    std::string Restrizioni; // the restriction lines, CR LF between them
    ElencoRitardiMostrato Elenco;
};

// "Ritardi_Superenalotto", "Ritardi_10eLotto".
std::string NomeRapportoRitardiGioco(const RitardiGiocoMostrati& m);
std::vector<std::string> RapportoRitardiGioco(const RitardiGiocoMostrati& m);
// Every copy on its own page, in Courier New 12.
void StampaRitardiGioco(ui::Printer& p, int copie, const RitardiGiocoMostrati& m);

} // namespace stats
