#pragma once
// The printout and text report of a search run wheel by wheel: one row for each wheel
// Bari to Venezia with its analysed draws, expected and actual hits, maximum and current
// delay, under the heading of the number searches.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct DatiRuoteDistinte {
    std::string Descrizione; // the sorte and the period
    std::string Numeri;      // "Numeri : ..." or "Figure : ..."
    // By row (wheel r + 1): draws, expected hits, actual hits, maximum and current delay.
    std::array<std::array<std::string, 5>, 10> Righe{};
    std::string Restrizioni; // the restriction lines, CR LF between them
    std::string DataOra;     // "dd/mm/yyyy - hh:mm:ss"
};

// "Quintara by Verdane - Ricerca numeri - " and the time stamp.
std::string TitoloRicercaNumeri(const std::string& dataOra);
// "Numeri : " and each number right-aligned in two characters and " -", "... " for every
// number past the 39th, the last character dropped; "" without numbers.
std::string TestoNumeriCercati(const std::vector<int>& numeri, const std::string& prefisso = "Numeri : ");
// The text cut into pieces of the given lengths (the last one repeated), at most quanti.
std::vector<std::string> PezziDiTesto(const std::string& testo, std::initializer_list<std::size_t> lunghezze,
                                      std::size_t quanti);

inline const char* const NomeRapportoRuoteDistinte = "Ricerca_numeri_distinte";
void StampaRuoteDistinte(ui::Printer& p, const DatiRuoteDistinte& d, int copie);
std::vector<std::string> RapportoRuoteDistinte(const DatiRuoteDistinte& d);

} // namespace stats
