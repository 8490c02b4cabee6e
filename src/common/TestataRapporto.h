#pragma once
// The heading every text report and printout opens with: texts centred over 80 columns,
// the groups of a report parted by a line of ten blanks.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace ui {
class Printer;
}

namespace common {

// A line of ten blanks before each group of centred texts and one more after the last:
// TestataRapporto({{titolo}, {ruote, periodo}}) gives ten blanks, the title, ten blanks,
// the wheels, the period, ten blanks.
std::vector<std::string> TestataRapporto(std::initializer_list<std::vector<std::string>> gruppi);

// The text centred over 80 columns on a line of its own of the printout.
void StampaCentrata(ui::Printer& p, const std::string& testo);
// The heading block of an analysis printout, in the printer's current font: the texts
// centred, a blank line, the restriction lines, the positions line when there is one,
// a blank line.
void StampaTestata(ui::Printer& p, std::span<const std::string> centrate, std::span<const std::string> restrizioni,
                   const std::string& posizioni);

} // namespace common
