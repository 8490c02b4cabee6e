#pragma once
// What the windows of the SuperEnalotto and 10eLotto statistics take alike from the
// program: the draws of their game under the current restrictions, and their bet window.
#include "stats/games/EstrazioniGioco.h"
#include "ui/Controls.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

// The archive of the game as loaded, with the restrictions in force.
ArchivioGioco ArchivioCorrente(Gioco gioco, TipoSuper parte = TipoSuper::Sestina);
// "Gioca": the bet window of the game, shown without owner and without numbers.
void MostraGiocateGioco(Gioco gioco);

// What the summary of a SuperEnalotto window puts before its count of valid draws, by
// the text of its kind list: "Estrazioni valide per la ricerca della Sestina: " and the
// like; any other text has none.
std::string PrefissoEstrazioniValide(const std::string& tipo);

// The print-to-file button: the save dialog proposes nome, and the report's lines are
// built and written only once a file is chosen.
void SalvaRapporto(bool vuoto, const std::string& nome, const std::function<std::vector<std::string>()>& righe);

// Hands the first 30 numbers of a grid in the order shown (past the end of numeri an
// empty line) to the system builders through file, with an empty wheels line and the dates; a file that can't be
// written is told.
void ConsegnaNumeri(std::string_view file, std::vector<std::string> date, const std::vector<int>& numeri);

} // namespace stats
