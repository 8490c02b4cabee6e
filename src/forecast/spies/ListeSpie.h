#pragma once
// What the spy windows do alike with their result lists: filling the spied list from the ranked
// rows, reading a list back for the reports, and printing the pages of a list.
#include "forecast/spies/StampaSpie.h"
#include "forecast/spies/UsciteSpia.h"
#include "ui/ListView.h"

#include <vector>

namespace forecast::spie {

// Rows in bold: the text (a number right-aligned in 10, "    a-b", "  a-b-c"), the count in 4
// and, with colonnePosizioni, the five position counts in 3 ("-" for a position not spied).
void RiempiSpiati(ui::ListView& lista, const std::vector<RigaSpiata>& righe, Sorte tipo, std::uint32_t posti,
                  bool colonnePosizioni);
// The list's rows as the reports read them; posizioni reads the five position cells too.
std::vector<VoceSpia> VociDaLista(const ui::ListView& lista, bool posizioni);
// The numbers of an ambo or terno text (" 5-12").
std::vector<int> NumeriDiTesto(const std::string& testo);
// Prints the pages copy after copy in Courier New of that size; an empty line closes each copy.
void StampaPagineSpie(const std::vector<PaginaSpie>& pagine, int dimensione);

} // namespace forecast::spie
