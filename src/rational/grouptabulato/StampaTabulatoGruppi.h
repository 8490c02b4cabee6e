#pragma once
// The drawn printout of the group tabulato: one page per chosen group, one row per member with
// the percentages of every member of its group after it.
#include "rational/grouptabulato/TabulatoGruppi.h"
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace rational::tabulatogruppi {

// The printed heading of group g: the wheel text, the family's title and the colpi suffix.
std::string TitoloStampa(Famiglia f, int g, const std::string& descrizioneRuote, int limiteColpi);
// The pages of the chosen groups (ascending); no group chosen prints nothing.
void StampaTabulato(ui::Printer& p, const TabulatoGruppi& t, const std::vector<int>& gruppi,
                    const std::string& descrizioneRuote, int limiteColpi);

} // namespace rational::tabulatogruppi
