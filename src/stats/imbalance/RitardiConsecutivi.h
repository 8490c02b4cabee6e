#pragma once
// The consecutive delays of single numbers, pairs and triples of the chosen numbers on each
// chosen wheel. A draw counts when the wheel was drawn in it; a group is hit in a counting
// draw when any of its members came out at a chosen position (two members out are one hit).
// Draws are read back from the end draw, draw 1 of the window being the end draw.
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

struct ParametriRitardiConsecutivi {
    common::Periodo Periodo{.Inizio = 0}; // the oldest draw read (1-based) and the end draw
    std::array<bool, 91> Numeri{};        // the chosen numbers
    std::array<bool, 12> Ruote{};         // 1..11
    std::array<bool, 6> Posizioni{};      // 1..5
    int Quanti = 1;                       // 1 single numbers, 2 pairs, 3 triples
    std::int32_t Consecutivi = 10;        // J
    std::int32_t Minimo = 0;              // the least past delay that counts
    std::int32_t MaxRisultati = 30;       // K
};

struct RigaRitardiConsecutivi {
    std::array<int, 3> Numeri{}; // the first Quanti used, ascending
    int Quanti = 1;
    int Ruota = 0;
    std::int32_t Globale = 0; // the delays that count, added
    // The delays in their columns, most recent first; fewer than J when the hits ran out.
    // From the current search the first is the current delay, which no minimum touches.
    std::vector<std::int32_t> Ritardi;
    std::string Data; // historical maxima: the draw that closed the best run ("" up to the end draw)
};

// The last J consecutive delays of every group on every chosen wheel over the draws
// Inizio..Fine, ranked by their sum, the highest first (ties in wheel, then group order);
// the first K rows.
std::vector<RigaRitardiConsecutivi> CalcolaRitardiConsecutivi(std::span<const common::RecordEstrazione> archivio,
                                                              const ParametriRitardiConsecutivi& p,
                                                              const std::function<void(int)>& avanzamento = {},
                                                              const std::function<bool()>& stop = {});

// Both lists tell avanzamento, when given, the chosen wheels done before each wheel, and ask
// stop before each wheel and each first member of a group: a true answer ends the ranking
// there, with no rows.
// Every delay of each group over Inizio..Fine (the oldest one cut by the start of the
// period), and the run of J consecutive delays, the oldest never in a run, with the largest
// sum of the delays that reach the minimum; among equal sums the most recent run. A group
// without such a run has sum 0, no date and no delays. Ranked as above, the first K rows.
std::vector<RigaRitardiConsecutivi> MassimiRitardiConsecutivi(std::span<const common::RecordEstrazione> archivio,
                                                              const ParametriRitardiConsecutivi& p,
                                                              const std::function<void(int)>& avanzamento = {},
                                                              const std::function<bool()>& stop = {});

// The group as the list shows it: each number in two characters, "-" between them.
std::string TestoGruppoConsecutivi(const RigaRitardiConsecutivi& r);

} // namespace stats
