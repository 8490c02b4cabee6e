#pragma once
// The printout and the text report of the Top 20 levels summary, from the rows as the
// report window shows them (the most frequent numbers in red and bold).
#include "stats/multilevel/Top20Livelli.h"
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

// The report's proposed name, without an extension.
inline constexpr const char* NomeRapportoTop20 = "Ritardi_multilivello_T10";

// "Quintara - Ritardo multilivello Top 10 al " and the end date as the user left it.
std::string TitoloTop20(const std::string& data);

// The report's lines: heading, frame and column titles, then one line a row.
std::vector<std::string> RapportoTop20(const std::vector<RigaTop20>& righe, const std::string& data);

// Every copy in one job, Courier New 12: each copy starts with its page header right
// after the last row of the copy before, and a page holds the rows that fit on it; a new
// page repeats the page header with its own number.
void StampaTop20(ui::Printer& p, int copie, const std::vector<RigaTop20>& righe, const std::string& data);

} // namespace stats
