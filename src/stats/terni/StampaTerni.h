#pragma once
// The terni window's printout and text report: the delay list on the left and the
// frequency list on the right, as the two lists show when the output starts.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// One list row as shown: the terno text (11 characters) and its two cells in column order.
struct RigaTernoMostrata {
    std::string Terno, Cella1, Cella2;
};

struct TerniMostrati {
    std::string DataOra;     // date and time of the title
    std::string Descrizione; // the group caption, " Tutti i 90 numeri " ...
    bool Tutte = false;
    std::vector<std::string> Sigle; // the ticked wheels' codes
    std::string Restrizioni;
    std::string DataRitardi, DataDa, DataA; // dd/mm/yyyy
    std::vector<RigaTernoMostrata> Ritardi, Frequenze;
};

// "Terni_Tutte.txt" or "Terni_BA_NZ.txt".
std::string NomeRapportoTerni(const TerniMostrati& m);
std::vector<std::string> RapportoTerni(const TerniMostrati& m);
// The pages the printout takes for one copy, 50 rows a page.
int PagineTerni(const TerniMostrati& m);
// All copies in one document, each opening with page 1 right after the previous one; a page
// holds 50 rows, or the rows that fit on it, each page under the header with its number.
void StampaTerni(ui::Printer& p, int copie, const TerniMostrati& m);

} // namespace stats
