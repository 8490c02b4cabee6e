#pragma once
// How often each Lotto number came out in a period, on chosen wheels and positions,
// under the search restrictions of the current game; the expected frequency it is
// graded against, the listings by frequency and the decina and quindicina split.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stats {

// Frequencies of the numbers 1 to 90, by number; element 0 unused.
using TabellaNumeri = std::array<std::int32_t, 91>;

struct ParametriFrequenze {
    common::Periodo Periodo;           // first and last draw index, from 1
    std::array<bool, 12> Ruote{};      // 1 to 11 (Bari to Nazionale); element 0 unused
    std::array<bool, 6> Posizioni{};   // 1 to 5; element 0 unused
    // Each of the ten wheels Bari to Venezia on its own, whatever wheels are chosen;
    // Nazionale is never part of it.
    bool Top15 = false;
    common::Filtro Filtro; // the search restrictions
};

struct RisultatoFrequenze {
    // Normal count: slot 0 over all chosen wheels. Top 15: slot w the wheel w + 1.
    std::array<TabellaNumeri, 10> Frequenze{};
    // Normal count: for wheels 1 to 11, the accepted draws in which that chosen wheel drew.
    std::array<std::int32_t, 12> EstrazioniRuota{};
    std::int32_t FrequenzaMassima = 0;
    // Normal count: the accepted draws in which at least one chosen wheel drew.
    std::int32_t EstrazioniConsiderate = 0;
};

// Counts the draws Inizio..Fine that the restrictions accept; a wheel whose first
// number is 0 did not draw. avanzamento, when given, is told d - Inizio at every 50th
// draw, and then stop is asked: a true answer ends the count there, with the draws
// counted so far. A period outside the archive is cut to it.
RisultatoFrequenze CalcolaFrequenze(std::span<const common::RecordEstrazione> archivio, const ParametriFrequenze& p,
                                    const std::function<void(std::int32_t)>& avanzamento = {},
                                    const std::function<bool()>& stop = {});

// The expected frequency of one number: the average of the drawn draws per chosen wheel
// (rounded half to even) / 18 x wheels x positions / 5; 0 without a considered draw.
double SortitaMedia(const RisultatoFrequenze& r, int ruote, int posizioni);

// The colour class of a frequency, 0 (hottest) to 12 (coldest), by its deviation in
// percent from the expected frequency; 0 when the expected frequency is 0.
int ClasseColore(std::int32_t frequenza, double sortitaMedia);
// The colour of class 0 to 12 as an RGB number (red in the low byte).
std::uint32_t ColoreClasse(int classe);

// The numbers the number restriction allows, by frequency (most frequent first, or
// least frequent first), equal frequencies by ascending number; at most quanti of them.
std::vector<int> NumeriPerFrequenza(const TabellaNumeri& frequenze, const common::Filtro& filtro, bool piuFrequenti,
                                    std::size_t quanti = 90);
// The allowed numbers in ascending order.
std::vector<int> NumeriConsentitiInOrdine(const common::Filtro& filtro);

// A row of the decina or quindicina split: the label ("    0" for numbers 1 to 10),
// the group total right-aligned in four characters (wider when it needs more), and the
// numbers that came out, each as two characters, "(frequency)" with quantita, and ".".
// The number restriction does not apply to it.
struct RigaGruppo {
    std::string Etichetta, Totale, Numeri;
};
std::vector<RigaGruppo> SuddivisioneDecine(const TabellaNumeri& frequenze, bool quantita);
std::vector<RigaGruppo> SuddivisioneQuindicine(const TabellaNumeri& frequenze, bool quantita);

} // namespace stats
