#pragma once
// The multilevel consecutive delays worked out the plain way, for checking the fast
// calculation: a table of cells per draw, wheel and number, and one backward walk per
// wheel set, level and group that reads it cell by cell.
#include "stats/multilevel/RitardiMultilivello.h"

namespace riferimento {

// Same parameters, lists, order, progress steps and outcomes as
// stats::CalcolaRitardiMultilivello.
stats::RisultatoMultilivello RitardiMultilivello(std::span<const common::RecordEstrazione> archivio,
                                                 const stats::ParametriMultilivello& p,
                                                 const std::function<bool(int fatti, int totale)>& avanza = {});

} // namespace riferimento
