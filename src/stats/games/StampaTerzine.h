#pragma once
// The printout and the text report of the SuperEnalotto terzine window: the delay list
// and the frequency list side by side, row by row, as the lists show them.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// One list row as shown: the text and the two sub-items.
using RigaListaMostrata = std::array<std::string, 3>;

struct TerzineMostrate {
    std::string Descrizione;                   // the formation's caption, starting with a blank
    std::string DataRitardi, DataDa, DataA;     // the three pickers' dates
    std::string Restrizioni;                   // CR LF between lines
    std::vector<RigaListaMostrata> Ritardi, Frequenze;
};

constexpr int RigheTerzinePerPagina = 50;
// The pages of one copy: 50 rows a page, the longer list deciding.
int PagineTerzine(const TerzineMostrate& m);

std::vector<std::string> RapportoTerzine(const TerzineMostrate& m);
// Courier New 10; every copy starts at page 1 on a new page.
void StampaTerzine(ui::Printer& p, int copie, const TerzineMostrate& m);

} // namespace stats
