#pragma once
// The chosen-numbers files that statistics windows leave for the system
// builders ("\Datiutente\Frequenze.dat", "Ritardi.dat", "Simpatici.dat"):
// line 1 the wheels, then the date lines, then one number a line, CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace common {

struct ElencoNumeriDat {
    std::string Ruote;              // line 1 as written ("Tutte", "BANAPA", "BA NA ", "")
    // 1 date line (Ritardi) or 2 (Frequenze, Simpatici), dd/mm/yyyy as written; a line that is no
    // calendar date reads as "", which the reader refuses as it refuses a number line that is no number.
    std::vector<std::string> Date;
    // In the writer's order; an empty number line reads as 0, one that is no number from 0
    // to 90 as -1.
    std::vector<int> Numeri;
};

// The file names under the program folder.
inline constexpr std::string_view FileFrequenze = "\\Datiutente\\Frequenze.dat";
inline constexpr std::string_view FileRitardi = "\\Datiutente\\Ritardi.dat";
inline constexpr std::string_view FileSimpatici = "\\Datiutente\\Simpatici.dat";

// Rewrites the file whole (temporary file renamed over the old one; the folder
// is created when missing). Numbers of 0 are written as empty lines, the way
// an empty grid row is handed over. False when the file could not be written.
bool ScriviElencoNumeri(std::string_view percorsoRelativo, const ElencoNumeriDat& elenco);

// Reads a file written by any of the writers; `righeData` is how many date
// lines follow the wheels line. False when the file is missing or unreadable.
bool LeggiElencoNumeri(std::string_view percorsoRelativo, int righeData, ElencoNumeriDat& elenco);

// The description the system windows show for a file: "Tutte le ruote al <date>"
// when line 1 begins with "Tu", otherwise "Ruota di <wheels> al <date>".
std::string DescriviElencoNumeri(const ElencoNumeriDat& elenco);

} // namespace common
