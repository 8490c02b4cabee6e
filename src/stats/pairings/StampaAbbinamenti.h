#pragma once
// The ambata pairings window's printout and text report: a heading of four centred lines
// and the four lists in a fixed-width table, as the window shows them.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace stats {

struct AbbinamentiMostrati {
    std::string DataOra, Numero; // the title's date and time; the text of cboNumero
    bool Tutte = false;
    std::vector<std::string> Sigle; // the ticked wheels 1 to 11
    std::string DataDa, DataA, Casi;
    std::string Restrizioni, Posizioni;
    // Assoluto, decina, cadenza, figura: number and "Sortite" of each row as shown.
    std::array<std::vector<std::pair<std::string, std::string>>, 4> Liste;
};

// "Abbinamenti_7_BA_RO", without an extension.
std::string NomeRapportoAbbinamenti(const AbbinamentiMostrati& m);
std::vector<std::string> RapportoAbbinamenti(const AbbinamentiMostrati& m);
// One document per copy.
void StampaAbbinamenti(ui::Printer& p, int copie, const AbbinamentiMostrati& m);

} // namespace stats
