#pragma once
// The summary of a Top 20 multilevel calculation: for each of the twenty levels the
// group with the greatest delay and every group tied with it, and the numbers that occur
// most often among these rows, which the report shows in red and bold.
#include "stats/multilevel/RitardiMultilivello.h"

#include <array>
#include <string>
#include <vector>

namespace stats {

// One row of the summary as its cells read: the level right-aligned in two places, one
// cell per number of the group (right-aligned in two), the wheels and the delay
// ("@@@@", wider for longer delays, "N.D." for a level that found no group).
struct RigaTop20 {
    std::string Livello;
    std::vector<std::string> Numeri;
    std::vector<bool> Evidenziati; // per number cell: one of the most frequent numbers
    std::string Ruote;
    std::string Ritardo;
};

struct RiepilogoTop20 {
    std::vector<RigaTop20> Righe;
    std::array<int, 91> Conteggio{}; // rows in which each number 1..90 occurs
    int Massimo = 0;                 // the highest count
};

// The summary of the twenty lists: lists 0-9 are primoPasso.Liste, 10-19
// secondoPasso.Liste, and livelli their levels in the same order. Each level gives the
// first row of its list and every following row with the delay of the row before it.
// A level whose list has no rows (or is missing, when a pass ended early) gives one row
// with its level, blank number cells, no wheels and "N.D." as delay, and counts no
// number.
RiepilogoTop20 CalcolaRiepilogoTop20(const RisultatoMultilivello& primoPasso, const RisultatoMultilivello& secondoPasso,
                                     const std::vector<int>& livelli, int quanti, ModoRuoteMultilivello modo);

} // namespace stats
