#pragma once
// The formation groups of a whole draw or of one number: each of the last N outings of a number
// on the wheel marks the five numbers drawn there and their circular neighbours (90 and 1 are
// neighbours), and the marks add up per number, per searched number and over the draw.
#include "rational/methods/Sorgente.h"

#include <array>
#include <cstdint>
#include <vector>
#include <string>

namespace rational::metodi {

// One row of the result grid: the first column, nine cells of ten characters and the last column.
struct RigaGriglia {
    std::string Testo;
    std::array<std::string, 9> Decine;
    std::string Ultima;
    std::array<bool, 9> Evidenziata{}; // the decade sums reaching the largest
};

struct Cercato {
    int Numero = 0;
    std::uint8_t Posizioni = 0x1F; // bit p - 1: an outing at position p counts
};

struct ParametriGruppiEstrazione {
    std::int32_t Fine = 0;          // E
    int Volte = 18;                 // N, 1..999
    std::vector<Cercato> Cercati;   // the five numbers of the draw, or the one number
    bool Intera = true;             // a whole draw: the summary, the totals and the decade sums follow
};

struct EsitoGruppiEstrazione {
    std::vector<RigaGriglia> Righe;
    std::vector<int> Incompleti; // the searched numbers with fewer than N outings, in order
};

EsitoGruppiEstrazione CalcolaGruppiEstrazione(const Ruota& ruota, const ParametriGruppiEstrazione& p);

// The three heading rows (tens digits, units digits, a blank row).
std::vector<RigaGriglia> IntestazioneGriglia();

} // namespace rational::metodi
