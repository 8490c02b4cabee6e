#pragma once
// The printout and the text report of the SuperEnalotto winning sestine window.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct SestineMostrate {
    std::string DataDa, DataA;
    std::string Mese; // the month's name when the month filter is on, else ""
    std::vector<std::array<std::string, 10>> Righe; // date, six numbers, jolly, superstar, sum
};

std::vector<std::string> RapportoSestine(const SestineMostrate& m);
// Courier New 12; 51 rows a page, every copy from page 1 on a new page.
void StampaSestine(ui::Printer& p, int copie, const SestineMostrate& m);

} // namespace stats
