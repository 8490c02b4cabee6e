#pragma once
// Pairs of Lotto numbers rated as ambetto bets: a pair (a, b) wins when a comes out with
// a neighbour of b, or b with a neighbour of a (90 and 1 are neighbours). Over a period
// and a set of wheels each pair of a family of numbers gets its ambetto delay (counted
// draws since any of its ambetti last came out) and frequency (outings of its ambetti).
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

// The family buttons, by their index; 4, 5 and 6 are not families.
enum FamigliaAmbetti : int { Cadenza = 0, Decina = 1, Figura = 2, Quindicina = 3, Gemelli = 7, TuttiINumeri = 8 };

// A pair as the scan visits it: the numbers as the list writes them (90 first for the
// pairs of 90 with 1 to 9 when every decina is scanned).
struct CoppiaScansione {
    int Primo = 0, Secondo = 0;
};

// The pairs of a family member in scan order; membro -1 scans every member in turn.
// soloDistanzaMaggiore leaves out the pairs whose scan numbers differ by 1.
std::vector<CoppiaScansione> CoppieFamiglia(int famiglia, int membro, bool soloDistanzaMaggiore);
// How many rows the list shows for a family; the all-90 family shows risultatiTutti.
int RigheFamiglia(int famiglia, int risultatiTutti);

struct ParametriRitFreAmbetti {
    std::array<bool, 12> Ruote{}; // wheels 1..11; element 0 unused
    common::Periodo Periodo{.Inizio = 0}; // draw indexes, from 1
    int Famiglia = TuttiINumeri;
    int Membro = -1; // -1: every member of the family
    bool SoloDistanzaMaggiore = true;
    bool PrioritaFrequenza = false; // rank by frequency instead of delay
    common::Filtro Filtro;          // the search restrictions (only its draw restrictions apply)
};

// One ambetto of a pair: the ambo (smaller number first) with its own delay and outings.
struct AmbettoCoppia {
    int Minore = 0, Maggiore = 0;
    std::int32_t Ritardo = 0, Frequenza = 0;
};

struct RigaCoppiaAmbetto {
    int Primo = 0, Secondo = 0;
    std::int32_t Ritardo = 0, Frequenza = 0;
    std::vector<AmbettoCoppia> Ambetti; // in the generator's order: two or four
};

struct RisultatoRitFreAmbetti {
    // Draws counted: those the draw restrictions let through where a chosen wheel drew.
    std::int32_t Conteggiate = 0;
    // Every scanned pair, the ranking value descending; equal values keep the scan order.
    std::vector<RigaCoppiaAmbetto> Classifica;
    bool Interrotto = false; // stopped before the end of the period: no rows
};

// Reads draws p.Inizio..p.Fine of archivio (clamped to it). Only the draw restrictions
// apply: every number of a drawn wheel counts. avanzamento, when given, is told
// d - Inizio at every 50th draw, and then stop is asked: a true answer ends the
// calculation there, marked Interrotto.
RisultatoRitFreAmbetti CalcolaRitFreAmbetti(std::span<const common::RecordEstrazione> archivio,
                                            const ParametriRitFreAmbetti& p,
                                            const std::function<void(std::int32_t)>& avanzamento = {},
                                            const std::function<bool()>& stop = {});

// The list's texts: the pair in six characters ("  5.13", " 90. 5"), a count right-aligned
// in five (wide enough that text order is numeric order), and the ambetti detail
// (" 5-12 (31), ..."), each ambetto with its delay, or its outings when perFrequenza.
std::string TestoCoppia(int primo, int secondo);
std::string TestoValore(std::int32_t valore);
std::string TestoAmbetti(const RigaCoppiaAmbetto& riga, bool perFrequenza);

} // namespace stats
