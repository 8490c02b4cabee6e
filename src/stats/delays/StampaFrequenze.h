#pragma once
// The frequencies window's two outputs, built from what the window shows when they
// start: the grid of the 90 numbers or the top 15 of each wheel, and the decina and
// quindicina split.
#include "common/TestataRapporto.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// One row of the decina or quindicina list as shown: its name, frequency and numbers.
struct GruppoFrequenzeMostrato {
    std::string Nome, Frequenza, Numeri;
};

// The window's result as shown, with its headings.
struct FrequenzeMostrate {
    common::IntestazioneAnalisi Testata;
    std::string DataInizio; // dd/mm/yyyy, the start date as the window shows it
    bool Top15 = false;
    std::array<std::string, 90> Numeri, Valori; // the grid, cell by cell ("" = empty)
    // The top-15 panel: wheel row 0..9 (Bari..Venezia), entry 0..14.
    std::array<std::array<std::string, 15>, 10> NumeriTop, FrequenzeTop;
    std::array<std::vector<GruppoFrequenzeMostrato>, 2> Gruppi; // decine, quindicine
};

// "Frequenze_Tutte.txt", "Frequenze_BA_NA.txt", or "Frequenze_Top15_Tutte.txt".
std::string NomeRapportoFrequenze(const FrequenzeMostrate& m);
// The text report's lines, as written to the file.
std::vector<std::string> RapportoFrequenze(const FrequenzeMostrate& m);
// Draws copie copies of the printout; the caller ends the document.
void StampaFrequenze(ui::Printer& p, int copie, const FrequenzeMostrate& m);

} // namespace stats
