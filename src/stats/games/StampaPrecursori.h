#pragma once
// The printout and the text report of the precursor windows of the three games, from what
// the two lists and the header controls show when the button is pressed.
#include "common/Selezione.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace stats {

struct PrecursoriMostrati {
    std::int16_t Gioco = common::GiocoLotto;
    std::string Estrazioni;       // the text of cboNumeroEstrazioni
    std::string Ruota;            // the wheel's name padded to 10 characters (Lotto)
    std::string DataDa, DataA;    // dd/mm/yyyy of the pickers
    std::string Restrizioni;      // the restriction lines, numbers line included
    std::string Posizioni;        // the positions line (Lotto), "" when positions are not restricted
    std::string DataOra;          // "dd/mm/yyyy - hh:mm:ss"
    std::vector<std::vector<std::string>> Precursori; // item and sub-items 1..5, in display order
    std::vector<std::vector<std::string>> Previsione; // item and sub-item 1, in display order
};

// "Numeri_precursori_Bari.txt", or "Numeri_precursori_10eLotto" and
// "Numeri_precursori_Superenalotto" with no extension.
std::string NomeRapportoPrecursori(const PrecursoriMostrati& m);
std::vector<std::string> RapportoPrecursori(const PrecursoriMostrati& m);
// Every copy a document of its own: rows 1 to 45, then 46 to 90 on a second page when
// either list holds more than 45.
void StampaPrecursori(ui::Printer& p, int copie, const PrecursoriMostrati& m);

} // namespace stats
