#pragma once
// The frequencies window's two outputs, built from what the window shows: the grid of
// the 90 numbers or the top 15 of each wheel, and the decina and quindicina split.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

class frmFrequenze;

// "Frequenze_Tutte.txt", "Frequenze_BA_NA.txt", or "Frequenze_Top15_Tutte.txt".
std::string NomeRapportoFrequenze(frmFrequenze& f);
// The text report's lines, as written to the file.
std::vector<std::string> RapportoFrequenze(frmFrequenze& f);
// Draws copie copies of the printout; the caller ends the document.
void StampaFrequenze(frmFrequenze& f, ui::Printer& p, int copie);

} // namespace stats
