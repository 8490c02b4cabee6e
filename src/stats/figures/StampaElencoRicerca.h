#pragma once
// The list printout of the number and figure search windows: the restrictions and the
// column heading once per copy, then every listed wheel, the numbers that made the hit
// in bold; no page heading, pages break by themselves.
#include "stats/searches/StampaRicercaNumeri.h"
#include "ui/Printer.h"

namespace stats {

void StampaElencoRicerca(ui::Printer& p, const DatiRicercaNumeri& d, int copie);

} // namespace stats
