#pragma once
// The lines of the single-wheel table's text report and printout, from the list's lines.
#include "stats/tables/MassimiStorici.h"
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

// The historical maxima's text report: title on the wheel, subtitle "Max storici L<n>".
std::vector<std::string> RigheReportMassimi(const std::string& titolo, const std::string& sottotitolo,
                                            const std::vector<RigaMassimo>& righe);
std::vector<std::string> TestataStampaMassimi();
std::string RigaStampaMassimo(const RigaMassimo& m);

// The SuperEnalotto board: title "Tabellone analitico Superenalotto al <date>", the text
// report's lines, the printout's heading and item line (from column 6).
std::string TitoloTabelloneSuper(std::string_view data);
std::vector<std::string> RigheReportTabelloneSuper(const std::string& titolo,
                                                   const std::vector<VoceTabelloneSuper>& voci);
std::vector<std::string> TestataStampaTabelloneSuper();
std::string RigaStampaTabelloneSuper(const VoceTabelloneSuper& v);
// Its historical maxima: the text report and the printout's item line (same heading).
std::vector<std::string> RigheReportMassimiSuper(const std::string& titolo, const std::string& sottotitolo,
                                                 const std::vector<RigaMassimoSuper>& righe);
std::string RigaStampaMassimoSuper(const RigaMassimoSuper& m);

} // namespace stats
