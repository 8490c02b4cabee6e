#pragma once
// The lines of the single-wheel table's text report and printout, from the list's lines.
#include "stats/tables/TabelloneAnalitico.h"

#include <string>
#include <vector>

namespace stats {

// Title of both: "Tabellone analitico sulla ruota di <wheel> al <date>".
std::string TitoloTabellone(std::string_view ruota, std::string_view data);
// Every line of the text report, titled with a leading blank and centred.
std::vector<std::string> RigheReportTabellone(const std::string& titolo, const std::vector<VoceTabelloneAnalitico>& voci);
// The three heading lines and the item line of the printout, laid out from column 6.
std::vector<std::string> TestataStampaTabellone();
std::string RigaStampaTabellone(const VoceTabelloneAnalitico& v);

struct RigaMassimo;
// The historical maxima's text report: title on the wheel, subtitle "Max storici L<n>".
std::vector<std::string> RigheReportMassimi(const std::string& titolo, const std::string& sottotitolo,
                                            const std::vector<RigaMassimo>& righe);
std::vector<std::string> TestataStampaMassimi();
std::string RigaStampaMassimo(const RigaMassimo& m);

} // namespace stats
