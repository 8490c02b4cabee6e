#pragma once
// The printout and the text report of the SuperEnalotto pairs window: the delays list
// and the frequencies list side by side, row by row, as the lists show them.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct CoppieMostrate {
    std::string Descrizione;               // the formation's caption, starting with a blank
    std::string DataRitardi, DataDa, DataA;
    std::string Restrizioni;               // CR LF between lines
    std::vector<std::array<std::string, 5>> Ritardi, Frequenze; // the cells of each row
};

constexpr int RigheCoppieSuperPerPagina = 50;
// The pages of one copy: 50 rows a page, the longer list deciding.
int PagineCoppie(const CoppieMostrate& m);

std::vector<std::string> RapportoCoppie(const CoppieMostrate& m);
// Courier New 10; every copy starts at page 1 on a new page; a page holds 50 rows, or the
// rows that fit on it, each page under the heading with its number.
void StampaCoppie(ui::Printer& p, int copie, const CoppieMostrate& m);

} // namespace stats
