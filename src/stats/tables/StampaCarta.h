#pragma once
// The printouts of the table windows: titles, table head and rows in bold "Courier New" 12,
// once per copy with a new page between copies.
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace stats {

void StampaDocumentoTabellone(ui::Printer& p, int copie, const std::vector<std::string>& titoli,
                              const std::vector<std::string>& testata, const std::vector<std::string>& righe);

// A landscape printout in "Courier New" of that size: each copy's lines from a new page,
// running over the pages they fill, each page after a copy's first opening with
// testataPagine; the printer guard gives the printer back upright.
void StampaOrizzontale(ui::Printer& p, int copie, int size, bool grassetto, const std::vector<std::string>& righe,
                       const std::vector<std::string>& testataPagine = {});

} // namespace stats
