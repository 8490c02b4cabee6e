#pragma once
// The cyclic frequencies of the ambata: the draws of a period divided into cycles of a
// fixed number of draws or into calendar months, the outings of every number counted
// cycle by cycle on the chosen wheels and positions, with the current delays; then one
// row per number or per group of numbers, with the theoretical means, the longest runs
// of cycles without an outing and the highest counts of outings in one cycle.
#include "common/Filtro.h"
#include "common/Periodo.h"
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace stats {

// Draws of a period divided into cycles of perCiclo: the incomplete last cycle, or with
// adegua the oldest draws dropped so that only complete cycles remain.
struct DivisioneCicli {
    std::int32_t Estrazioni = 0; // draws kept
    std::int32_t Scartate = 0;   // oldest draws dropped by the adjustment
    std::int32_t InCorso = 0;    // draws of the incomplete last cycle, 0 when none
    std::int32_t NumeroCicli = 0;
};
DivisioneCicli DividiInCicli(std::int32_t estrazioni, std::int32_t perCiclo, bool adegua);

struct ParametriCicli {
    common::Periodo Periodo;           // the period, after any adjustment
    bool Mesi = false;                 // calendar months instead of cycles
    std::int32_t EstrazioniCiclo = 18; // cycle mode: draws per cycle (2 or more)
    std::array<bool, 13> MesiScelti{}; // month mode: months 1 to 12
    bool Raggruppa = false;            // month mode: the months of all years together
    std::array<bool, 12> Ruote{};      // wheels 1 to 11
    std::array<bool, 6> Posizioni{};   // positions 1 to 5
    common::Filtro Filtro;             // only its draw restrictions count here
};

struct ConteggiCicli {
    std::int32_t NumeroCicli = 0;      // cycles, month blocks, or 12 with the months grouped
    std::int32_t CicliRaggruppati = 0; // oldest cycles summed into one column (beyond 100)
    std::int32_t EstrazioniValide = 0; // draws counted (restrictions passed, month chosen)
    std::int32_t InCorso = 0;          // draws of the incomplete last cycle
    std::vector<std::string> Chiavi;   // the header of each cycle 1..NumeroCicli; [0] unused
    // Outings of number 0..90 by cycle 0..NumeroCicli; index 0 of either holds nothing.
    std::vector<std::array<std::int32_t, 91>> Sortite;
    // Counted draws after each number's last outing up to the period's end; a draw counts
    // when at least one chosen wheel was drawn in it. A number never seen gets them all.
    std::array<std::int32_t, 91> Ritardo{};
    int NumeroRuote = 0, NumeroPosizioni = 0;
};
ConteggiCicli ContaSortiteCicli(std::span<const common::RecordEstrazione> archivio, const ParametriCicli& p);

// A result row's group: the numbers summed, the row's text and tooltip, and the name the
// presence and absence lines give it.
struct GruppoCicli {
    std::string Testo, Suggerimento, Nome;
    std::vector<int> Numeri;
};
// The 90 numbers one by one.
std::vector<GruppoCicli> GruppiNumeriCicli();
// Groups from their number texts (" 1.10.19"): the preset groups by label index with
// their captions, or a personal formation's elements numbered from 1. tipo is the first
// column's header; gemelli names the rows by their twin number.
struct TestoGruppoCicli {
    int Indice = 0;
    std::string Testo;
};
std::vector<GruppoCicli> GruppiPredefinitiCicli(const std::vector<TestoGruppoCicli>& etichette, const std::string& tipo,
                                                bool gemelli);
std::vector<GruppoCicli> GruppiPersonaliCicli(const std::vector<std::string>& elementi, const std::string& tipo);
// Whether every group has as many numbers as the first; the count, 0 when not.
std::size_t NumeriPerGruppo(const std::vector<GruppoCicli>& gruppi);

struct RigaCicli {
    std::string Testo, Suggerimento;
    std::vector<std::string> Celle; // "Ritardo att.", "Sortite tot.", then each column shown
};
struct TabellaCicli {
    std::vector<std::string> Intestazioni; // every column, the first included
    std::vector<RigaCicli> Righe;
    std::vector<std::string> Info; // the information lines
};
// per: numbers in each group for the theoretical lines, 0 to leave them out.
TabellaCicli TabellaFrequenzeCicliche(const ConteggiCicli& c, const ParametriCicli& p,
                                      const std::vector<GruppoCicli>& gruppi, const std::string& primaColonna,
                                      std::size_t per);

} // namespace stats
