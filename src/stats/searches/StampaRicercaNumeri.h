#pragma once
// The text report of the number search: its heading (period, wheels, restrictions,
// positions, the chosen numbers), the statistics by sorte and every listed wheel.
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
};

// "Ricerca_numeri_Tutte", "Ricerca_numeri_BA_NA": no extension.
std::string NomeRapportoRicercaNumeri(const DatiRicercaNumeri& d);
std::vector<std::string> RapportoRicercaNumeri(const DatiRicercaNumeri& d);

} // namespace stats
