#pragma once
// The multilevel consecutive delays of groups of one, two or three Lotto numbers, on each
// chosen wheel alone, on each pair or triple of chosen wheels, or on all chosen wheels
// pooled.
//
// A group comes out in a draw when at least one of its numbers is drawn on at least one
// of the wheel set's wheels at a used position (several in one draw make one outing).
// A draw counts for a wheel set where the restrictions accept it and one of the set's
// wheels drew; the others neither lengthen nor end a delay. The level-L delay of a group
// is the number of the set's counted draws after its L-th most recent outing, up to and
// including the end draw; a group with fewer than L outings since the oldest draw of the
// analysis has the counted draws of that span, less one when it came out at least once. Numbers the restrictions refuse belong to no
// group.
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

// By the list index of the wheel-mode choice.
enum class ModoRuoteMultilivello { Tutte = 0, Una = 1, Due = 2, Tre = 3 };

struct ParametriMultilivello {
    // The walks run back from the end draw and reach no draw older than the start.
    common::Periodo Periodo{.Inizio = common::EstrazioneInizio1947};
    std::int32_t InizioNazionale = 7441;                     // first draw of the Nazionale wheel
    std::array<bool, 12> Ruote{};                            // 1..11 Bari..Nazionale; 0 unused
    std::array<bool, 6> Posizioni{};                         // 1..5; 0 unused
    ModoRuoteMultilivello Modo = ModoRuoteMultilivello::Una;
    int Quanti = 1;                                          // numbers per group, 1..3
    std::vector<int> Livelli;                                // one result list per level (1..30)
    bool PerNumero = false;                                  // lists ordered by group, else by delay
    common::Filtro Filtro;                                   // the search restrictions
};

struct GruppoRitardo {
    std::array<std::uint8_t, 3> Numeri{}; // ascending; unused places 0
    std::uint16_t Ruote = 0;              // index into RisultatoMultilivello::Combinazioni
    std::int32_t Ritardo = 0;
};

// A wheel set is copied into the lists whole or not at all: after a stop or a refusal the
// lists hold the wheel sets done before it (pooled mode: the groups of the first numbers
// done), ranked as a complete calculation ranks them.
enum class EsitoMultilivello {
    Completo,
    Interrotto,         // the caller asked to stop: the lists hold what was done before
    RifiutoNazionale,   // a wheel set with the Nazionale needed draws before its first one
    RuoteInsufficienti, // fewer chosen wheels than the wheel mode combines
};

struct RisultatoMultilivello {
    // The wheel sets, wheels ascending (unused places 0), in lexicographic order; the
    // pooled mode has a single set of zeros standing for all chosen wheels.
    std::vector<std::array<std::uint8_t, 3>> Combinazioni;
    // One list per entry of Livelli. Pooled mode: every group. Wheel modes: for each wheel
    // set the three groups with the greatest delay and every further group tied with the
    // third (all when fewer). Ranked by delay descending, equal delays in scan order (wheel
    // set, then group); or, PerNumero, by group ascending, equal groups by wheel set.
    std::vector<std::vector<GruppoRitardo>> Liste;
    EsitoMultilivello Esito = EsitoMultilivello::Completo;
};

// The number of wheel sets the mode forms from the chosen wheels (1 for the pooled mode).
int ContaCombinazioni(const ParametriMultilivello& p);

// avanza is called after each wheel set (pooled mode: after each first number of a
// group) with the steps done and their total; answering true stops the calculation.
// The pooled mode's steps are the numbers that open at least one group. A wheel set with
// the Nazionale is refused when some group has fewer outings than the highest level from
// InizioNazionale to the end draw while the span reaches below InizioNazionale.
RisultatoMultilivello CalcolaRitardiMultilivello(std::span<const common::RecordEstrazione> archivio,
                                                 const ParametriMultilivello& p,
                                                 const std::function<bool(int fatti, int totale)>& avanza = {});

// " 1. 2.33": each number right-aligned in two places, joined by ".".
std::string TestoGruppo(const GruppoRitardo& g);
// The wheel set's codes joined by one blank ("BA NA"); "Tutte sel." in the pooled mode.
std::string TestoRuote(const RisultatoMultilivello& r, const GruppoRitardo& g, ModoRuoteMultilivello modo);

} // namespace stats
