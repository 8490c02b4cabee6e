#pragma once
// The printout and the text report of the SuperEnalotto precursors window: place by
// place, a number with its five precursors beside a proposed number with its score.
#include "ui/Printer.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

struct PrecursoriMostrati {
    std::string Adesso;        // "dd/mm/yyyy - hh:mm:ss"
    std::string Precedenti;    // the combo's text
    std::string DataDa, DataA;
    std::string Restrizioni;   // CR LF between lines
    std::vector<std::array<std::string, 6>> Precursori; // number, then precursors 1..5
    std::vector<std::array<std::string, 2>> Proposti;   // number, score
};

std::vector<std::string> RapportoPrecursori(const PrecursoriMostrati& m);
// Courier New 10; each copy a document of its own, places 46 to 90 on a second page.
void StampaPrecursori(ui::Printer& p, int copie, const PrecursoriMostrati& m);

} // namespace stats
