#pragma once
// The single-wheel tabulato's text report: its default file name.
#include <string>
#include <string_view>

namespace rational::grouptabulato {

// The wheel's code, then day, month and the year's last two digits of the end date's text
// ("BA" and "15/01/2024" give "BA150124").
std::string FileTabulatoRuota(std::string_view sigla, std::string_view data);

} // namespace rational::grouptabulato
