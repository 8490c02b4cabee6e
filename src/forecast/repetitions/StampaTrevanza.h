#pragma once
// The repetition method's text report and landscape printout: what the window shows,
// laid out on 120 fixed-width columns.
#include "forecast/repetitions/RicercaTrevanza.h"

#include <array>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace forecast::trevanza {

// What the two output buttons read from the window at the moment of the click.
struct TrevanzaMostrata {
    std::string Titolo;                   // with its time stamp
    int TipoRicercaEseguita = 1;          // 1, 2, 3, 6 or 7
    int TipoScelto = 0;                   // the item of the search type list, 0..3
    std::array<int, 5> Numeri{};          // the chosen draw's numbers, 0 = none
    std::string DataConsiderata;
    std::string NomeRuota;                // as stored, 10 characters
    std::string DataDa, DataA;
    std::string Ripetizioni;              // the repetition target as typed
    int Singolo = 0;                      // the chosen "Ripetizione di:" option, 0..3
    std::string NumeroDeterminato;
    std::string DecinaRicerca;            // the class searched, as the list shows it
    std::array<bool, RigheGriglia> Quale{};
    std::array<std::string, RigheGriglia> Distanze{};
    std::string Carichi;                  // the manual loads counter
    std::array<bool, 5> Posizioni{};      // numbers search: the positions considered
    std::array<std::string, 5> Ricorrenze{};
    std::string TotaleRicorrenze;
    std::array<bool, 5> TipiAmbo{};
    std::array<std::string, 5> RicorrenzeAmbi{};
    std::string TotaleRicorrenzeAmbi;
    // The list's items in their current order: label, total, then the rows A..Y.
    std::vector<std::vector<std::string>> Voci;
};

// The six header texts.
struct TestateTrevanza {
    std::string Titolo, Numeri, Ruota, Ricerca, Righe, Carichi;
};
// stampa: the printout's forms (no blanks in the rows line, an empty numbers line for the
// decina and terni searches).
TestateTrevanza Testate(const TrevanzaMostrata& m, bool stampa);
// The blanks in front of a text centred over 120 columns, a half to the even number.
int RientroCentrato120(const std::string& testo);
// The header of the table, " Numero  Sortite ..." or " Decina  Sortite ...".
std::string IntestazioneTabella(int tipoRicercaEseguita);
// One table row on 120 columns.
std::string RigaTabella(const std::vector<std::string>& voce);

std::vector<std::string> RapportoTrevanza(const TrevanzaMostrata& m);
void StampaTrevanza(ui::Printer& p, int copie, const TrevanzaMostrata& m);

} // namespace forecast::trevanza
