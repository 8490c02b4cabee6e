#pragma once
// The printout and the text report of the multilevel delays window of the two games: the five
// level lists side by side, each list's rows r and r + 45 on one line.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace stats {

struct ListaLivelloGiocoMostrata {
    std::string Livello;                                  // the level list's text
    std::vector<std::pair<std::string, std::string>> Righe; // number, delay, as the list shows them
};

struct RitMultiGiocoMostrati {
    std::string Gioco; // "" for the 10eLotto, "Superenalotto": the titles name it
    std::string DataFine;
    std::string Restrizioni; // CR LF between lines
    std::array<ListaLivelloGiocoMostrata, 5> Liste;
};

std::vector<std::string> RapportoRitMultiGioco(const RitMultiGiocoMostrati& m);
// Courier New 10, each copy a document of its own.
void StampaRitMultiGioco(ui::Printer& p, int copie, const RitMultiGiocoMostrati& m);

} // namespace stats
