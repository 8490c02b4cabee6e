#pragma once
// The printout of the summary of signals: its title and heading, then each row's number,
// percentage and signalled numbers at their columns, in Courier New 10.
#include "rational/signals/RiepilogoSegnalazioni.h"
#include "ui/Printer.h"

#include <string>
#include <vector>

namespace rational::segnali {

void StampaRiepilogo(ui::Printer& p, const std::string& titolo, const std::vector<RigaSegnalati>& righe);

} // namespace rational::segnali
