#pragma once
// The position-frequency window's printout and text report, built from its six lists as
// they show when the output starts.
#include "common/TestataRapporto.h"
#include "ui/Printer.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace stats {

struct FreqPosDetMostrate {
    common::IntestazioneAnalisi Testata; // Tutte, the ticked wheels, the restrictions, the end date
    std::string DataInizio;      // dd/mm/yyyy, the start date as the window shows it
    int NumeriConsentiti = 90;   // how many numbers the number restriction leaves
    // Lists 0 to 4 the positions 1 to 5, list 5 the sum: number and count of each row in
    // display order, as shown ("@@" and "@@@@").
    std::array<std::vector<std::pair<std::string, std::string>>, 6> Liste;
};

// "Frequenze_P_determinata_Tutte.txt" or "Frequenze_P_determinata_BA_NA.txt".
std::string NomeRapportoFreqPosDet(const FreqPosDetMostrate& m);
// The text report's lines; titolo is the date and time of the title.
std::vector<std::string> RapportoFreqPosDet(const FreqPosDetMostrate& m, const std::string& dataOra);
// Draws copie copies, each a document of its own.
void StampaFreqPosDet(ui::Printer& p, int copie, const FreqPosDetMostrate& m, const std::string& dataOra);

} // namespace stats
