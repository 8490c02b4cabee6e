#pragma once
// The printouts of the synchronous level delays: each page's list as a fixed-pitch table
// in "Courier New" 12, under a three-line heading and a page label on every page.
#include "ui/ListView.h"
#include "ui/Printer.h"

#include <array>
#include <string>

namespace stats {

// Prints the list of page indice (0 the situation, 1 RLS1 Globale, 2 RLS1 Multiruota)
// copie times, one copy after the other in the same document, each with its own page
// count. livello is the RLS1 Globale level, whose width sets that table's columns.
// Does not end the document.
void StampaRitardoSincrono(ui::Printer& p, int indice, const ui::ListView& lista,
                           const std::array<std::string, 3>& testata, int livello, int copie);

} // namespace stats
