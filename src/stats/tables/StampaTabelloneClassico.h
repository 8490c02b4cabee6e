#pragma once
// The lines of the classic 10eLotto table's printout and text report, from the list's lines.
#include "stats/tables/CalcoloTabellone10eLotto.h"

#include <string>
#include <string_view>
#include <vector>

namespace stats {

// "Quintara - Tabellone analitico 10eLotto al <date>", the title of both.
std::string TitoloTabelloneClassico(std::string_view data);
// Every line of the text report: the title centred on 80 columns, rows of 140 characters.
std::vector<std::string> RigheReportTabelloneClassico(const std::string& titolo,
                                                      const std::vector<VoceTabelloneClassico>& voci);
// Every line of one printed copy on 132 columns: the title centred over them, the
// headings from column 2, each row's fields at their columns.
std::vector<std::string> RigheStampaTabelloneClassico(const std::string& titolo,
                                                      const std::vector<VoceTabelloneClassico>& voci);

} // namespace stats
