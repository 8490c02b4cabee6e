#pragma once
// The printout of the formula list of a free-search window: 65 formulas a page under a
// header with the page number, or what a sheet of righeFoglio lines holds under it; each copy
// starts a page of its own, numbered from 1.
#include "cyclometry/shared/FormuleTesto.h"
#include "cyclometry/shared/ReportPeriodo.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace cyclometry::freesearch {

// The formulas in list order; gruppo, when given, keeps only the formulas of that group
// (case counts). Nothing when no formula is printed.
std::vector<RigaStampaReport> StampaFormule(const std::vector<FormulaRicerca>& formule,
                                            const std::optional<std::string>& gruppo, int copie,
                                            std::size_t righeFoglio = std::numeric_limits<std::size_t>::max());

} // namespace cyclometry::freesearch
