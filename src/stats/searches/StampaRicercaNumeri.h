#pragma once
// The text report of the number search: its heading (period, wheels, restrictions,
// positions, the chosen numbers), the statistics by sorte and every listed wheel.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct DatiRicercaNumeri {
    std::string DataOra;            // "dd/mm/yyyy - hh:mm:ss"
    std::string Dal, Al;            // dd/mm/yyyy
    std::vector<std::string> Ruote; // the codes of the ticked wheels; empty with "Tutte"
    bool Tutte = false;
    std::string Restrizioni, Posizioni;          // the restriction lines (CR LF between them), the positions line
    std::vector<int> Numeri;                     // the chosen numbers
    std::string EtichettaEstrazioni, Estrazioni; // "Estrazioni analizzate : " and its count
    std::array<std::array<std::string, 5>, 5> Statistiche{}; // by sorte: its title, then captions 0 to 3
    std::vector<std::array<std::string, 8>> Righe;           // the date, the five numbers, the delay, the wheel
    std::vector<std::array<bool, 5>> Colpiti;                // by row, the numbers shown in red
    std::vector<std::string> Progressivi;                    // by row, "Prog."
    // The report's number pieces and list heading take their blanks after the text, as
    // the number and figure search windows write them, instead of before.
    bool BianchiDopo = false;
};

// "Ricerca_numeri_Tutte", "Ricerca_numeri_BA_NA": no extension.
std::string NomeRapportoRicercaNumeri(const DatiRicercaNumeri& d);
std::vector<std::string> RapportoRicercaNumeri(const DatiRicercaNumeri& d);

// One listed wheel from column 6 to its wheel name, the hit numbers in bold; the line
// stays open for what follows.
void StampaRigaRicercaNumeri(ui::Printer& p, const DatiRicercaNumeri& d, std::size_t r);
// The analytic printout's pages for a list of so many rows: 57 rows a page, plus 2.
int PagineRicercaNumeri(std::size_t righe);
// Every row under a heading repeated on each page; the copies follow on the same pages.
void StampaAnaliticaRicercaNumeri(ui::Printer& p, const DatiRicercaNumeri& d, int copie);
// The heading and the statistics by sorte alone.
void StampaSinteticaRicercaNumeri(ui::Printer& p, const DatiRicercaNumeri& d, int copie);

} // namespace stats
