#pragma once
// The unstable equilibrium search: the draws up to the end draw are cut into C cycles of D
// draws, the most recent first. A member is a chosen number on a chosen wheel; the
// equilibrium length of a pair or triple of members is the count of consecutive cycles,
// from the most recent back, in which all of them came out equally often (no outing
// counts as a value like any other). Groups at least M cycles long whose members are all
// delayed at least R draws are listed, the longest first, each group once.
#include "common/Filtro.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stats {

struct MembroEquilibrio {
    int Numero = 0, Ruota = 0;
    bool operator==(const MembroEquilibrio&) const = default;
};

struct ParametriEquilibrio {
    std::int32_t Fine = 0;                // end draw E, 1-based
    std::int32_t Cicli = 0;               // C
    std::int32_t EstrazioniPerCiclo = 0;  // D
    std::array<bool, 91> Numeri{};        // the chosen numbers
    std::array<bool, 12> Ruote{};         // 1..11
    std::array<bool, 6> Posizioni{};      // 1..5
    std::int32_t MinCicli = 1;            // M
    std::int32_t RitardoMin = 0;          // R
    std::int32_t MaxRisultati = 1;        // N
    bool Terzine = false;                 // triples rather than pairs
};

// Every calculation here asks stop, when given, between its steps, and a true answer ends
// it there with what it has so far, which the window then shows nothing of.

// The members in member order (numbers ascending, then wheels) and each member's outings
// per cycle, cycle 1 first. Every draw of the C x D counts, empty places never. Stop is
// asked before each cycle.
struct SortiteCicli {
    std::vector<MembroEquilibrio> Membri;
    std::vector<std::vector<std::int32_t>> Conte; // [member][cycle - 1]
};
SortiteCicli ContaSortiteCicli(std::span<const common::RecordEstrazione> archivio, const ParametriEquilibrio& p,
                               const std::function<bool()>& stop = {});

// The outings per cycle of one of the members of s.
const std::vector<std::int32_t>& ConteMembro(const SortiteCicli& s, const MembroEquilibrio& m);

struct GruppoEquilibrio {
    std::int32_t Lunghezza = 0;
    std::vector<MembroEquilibrio> Membri; // in the order the rows show them
};
struct RisultatoEquilibrio {
    std::vector<GruppoEquilibrio> Gruppi; // at most N
    std::int32_t Massimo = 0;             // the longest candidate's length, 0 with none
};

// ritardo(number, wheel): the member's chronological delay at the end draw. Among
// candidates of equal length the order of examination stands; a pair is shown once for
// its two members, a triple once for its three numbers whatever their wheels. Before the
// groups a member opens, avanzamento is told its number and stop is asked.
RisultatoEquilibrio CercaEquilibrio(const SortiteCicli& s, const ParametriEquilibrio& p,
                                    const std::function<std::int32_t(int numero, int ruota)>& ritardo,
                                    const std::function<void(int numero)>& avanzamento = {},
                                    const std::function<bool()>& stop = {});

// The historical maxima: the cycles of s numbered from the oldest (cycle k of K is
// s.Conte[..][K - k]); for each group the longest run of consecutive cycles in which all
// its members came out equally often, and the cycle that ends the oldest run of that
// length. Groups with a run of at least M cycles are listed, the longest first, each
// group once as above (no delay test). Each unordered group is measured once, its members
// in member order, so the rows of a triple are its members in that order too. Avanzamento
// and stop as in CercaEquilibrio, and stop besides before each member's equal cycles.
struct GruppoEquilibrioStorico {
    std::int32_t Lunghezza = 0;
    std::int32_t CicloFine = 0; // 1..K from the oldest
    std::vector<MembroEquilibrio> Membri;
};
struct RisultatoEquilibrioStorico {
    std::vector<GruppoEquilibrioStorico> Gruppi; // at most N
    std::int32_t Massimo = 0;                    // the longest candidate's run, 0 with none
};
RisultatoEquilibrioStorico CercaMassimiEquilibrio(const SortiteCicli& s, const ParametriEquilibrio& p,
                                                  const std::function<void(int numero)>& avanzamento = {},
                                                  const std::function<bool()>& stop = {});

// Each chosen number's chronological delay on each chosen wheel at the end draw [number][wheel]:
// the draws the restrictions accept after its latest outing in a chosen position. A draw
// with an empty chosen place does not count (the numbers before the gap still do); a
// number never out takes the count back to the first draw. Unchosen wheels stay 0. Stop
// is asked before each wheel.
using RitardiEquilibrio = std::array<std::array<std::int32_t, 12>, 91>;
RitardiEquilibrio RitardiCronologiciEquilibrio(std::span<const common::RecordEstrazione> archivio,
                                               std::int32_t fine, const std::array<bool, 12>& ruote,
                                               const std::array<bool, 6>& posizioni, const common::Filtro& filtro,
                                               const std::function<bool()>& stop = {});

} // namespace stats
