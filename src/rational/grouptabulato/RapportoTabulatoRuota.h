#pragma once
// The single-wheel tabulato on paper and in a text file: the page titles of the printout and the
// lines of the report, from the 91 x 91 table of counts of the last calculation.
#include "rational/followup/Seguito.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rational::grouptabulato {

// The title of a group's printed page: wheel name (trimmed, capitals), the group's words and,
// with a colpi limit 1..3, " (entro il L' colpo)".
std::string TitoloPaginaTabulato(seguito::Famiglia f, int gruppo, std::string_view ruota, int limiteColpi);

// The text report: the header with the end date as typed, a line of ten blanks, then one line per
// number 1..90 with a six-character cell for each member of its own group ("  S   " for no count).
std::vector<std::string> RapportoTabulatoRuota(std::span<const std::int32_t> tabella91, const seguito::Gruppi& famiglia,
                                               std::string_view ruota, std::string_view data);

// The report's default file name: the wheel's code, then day, month and the year's last two
// digits of the date text ("BA" and "15/01/2024" give "BA150124").
std::string FileTabulatoRuota(std::string_view sigla, std::string_view data);

} // namespace rational::grouptabulato
