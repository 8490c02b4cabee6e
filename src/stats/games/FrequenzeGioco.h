#pragma once
// How often each number came out in the draws of a game between two draws, and the
// colour class of each count against the count every number would reach if all came
// out equally often.
#include "stats/games/EstrazioniGioco.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace stats {

struct RisultatoFrequenzeGioco {
    std::array<std::int32_t, 91> Frequenze{}; // by number; only the numbers the restrictions allow count
    std::int32_t FrequenzaMassima = 0;
    std::int32_t EstrazioniValide = 0;
    double SortitaMedia = 0; // the count of a number if all came out equally often
    bool Interrotto = false; // stopped before the end of the period
};

// Counts the valid draws of inizio..fine (a start below 1 is draw 1, an end beyond the
// archive its last draw). avanzamento is told n - inizio at every 50th draw index, and then
// stop is asked: a true answer ends the count there, marked Interrotto.
RisultatoFrequenzeGioco CalcolaFrequenzeGioco(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                              const std::function<void(std::int32_t)>& avanzamento = {},
                                              const std::function<bool()>& stop = {});

// The colour class 0 (hottest) to 12 (coldest) of a count by its deviation in percent
// from the average count; none when the average is 0 or the deviation lies beyond
// +-2000. A deviation on a bound belongs to the class farther from the average.
std::optional<int> ClasseFrequenzaGioco(std::int32_t frequenza, double sortitaMedia);

// The allowed numbers by count, highest first and equal counts by number, or by number.
std::vector<int> OrdinaFrequenzeGioco(const RisultatoFrequenzeGioco& r, bool perFrequenza, const common::Filtro& filtro);

} // namespace stats
