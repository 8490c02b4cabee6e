#pragma once
// The printout of the formula list of a free-search window: 65 formulas a page under a
// header with the page number; copies run on one after the other.
#include "cyclometry/shared/FormuleTesto.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <optional>
#include <string>
#include <vector>

namespace cyclometry::freesearch {

// The formulas in list order; gruppo, when given, keeps only the formulas of that group
// (case counts). Nothing when no formula is printed.
std::vector<RigaStampaReport> StampaFormule(const std::vector<FormulaRicerca>& formule,
                                            const std::optional<std::string>& gruppo, int copie);

} // namespace cyclometry::freesearch
