#pragma once
// The wheel-set finder of the cyclometric searches: the numbers to search spread over k
// wheels of one draw (55 pairs, 165 triples, 330 quadruples of the eleven wheels).
//
// Wheels are taken in ascending order; each wheel of a set must bring at least one number
// of the list that the wheels before it left unmatched, the set is complete only at its
// last wheel, and a wheel with a missing number takes part in no set. A drawn number
// matches the first unmatched number of the list with its value, so two equal numbers to
// search must come out on two different wheels. On two wheels this is the free search
// over one draw; on four it makes each wheel hold exactly one number of the list.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace cyclometry {

// A set of wheels found in a draw: its wheels (1 Bari .. 11 Nazionale) in ascending order,
// and for each wheel the position (1..5) at which each number of the list stands on it,
// 0 where that number was not matched there.
struct InsiemeRuote {
    int Quante = 0;
    std::array<int, 4> Ruote{};
    std::array<std::array<int, 4>, 4> Posizioni{}; // [wheel of the set][number of the list]
};

struct OpzioniInsiemi {
    int Ruote = 2;            // wheels in a set, 2 to 4
    bool Isotopi = false;     // the numbers stand at shared positions (see Isotopo)
    bool Consecutive = false; // each wheel follows the one before it (Venezia - Nazionale counts)
    std::array<bool, 12> Scelte = {false, true, true, true, true, true, true, true, true, true, true, true};
};

// True when a set passes the isotopic option: the positions holding a matched number on
// every wheel of the set number at least two for a pair of wheels with four numbers, at
// least one otherwise (on four wheels: the four numbers stand at one same position).
bool Isotopo(const InsiemeRuote& insieme, int numeri);

// Calls trovato for every set of the draw, in ascending order of its wheels, until it
// answers false. numeri holds the list to search (1 to 4 numbers; a list of another
// length finds nothing).
void TrovaInsiemiRuote(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                       const OpzioniInsiemi& opzioni, const std::function<bool(const InsiemeRuote&)>& trovato);

// The key of a set as the free-search windows keep it in a row's tag: the wheel indexes,
// two digits each, then four digits per wheel, the positions of the four numbers of the
// list ("0" where not matched or missing). 12 characters for two wheels, 24 for four.
std::string CodiceCombinazione(const InsiemeRuote& insieme);
// Reads a key back; false when it is not one.
bool LeggiCodiceCombinazione(std::string_view codice, InsiemeRuote& insieme);
// The wheel codes joined by " - ", "BA - CA".
std::string TestoCombinazione(const InsiemeRuote& insieme);

} // namespace cyclometry
