#pragma once
// The direttrici of a decina or of a Lumira sestina: the group's numbers that came out within
// the last 27 complete draws with no later outing of themselves or of a neighbour in the group,
// and the search of the earlier draws whose direttrice was the same, with what came out after.
#include "common/Periodo.h"
#include "rational/methods/Sorgente.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rational::metodi {

// The direttrice at draw p of group g (decina 0..8 or sestina 1..15): " 3- 7-10"; empty
// below draw 27 or when no number is open.
std::string CalcolaDirettrice(const Ruota& ruota, Raggruppamento tipo, int gruppo, std::int32_t p);

struct ParametriDirettrici {
    Raggruppamento Tipo = Raggruppamento::Decine;
    int Gruppo = 0;
    std::string Direttrice;   // the direttrice looked for (the one at the draw shown)
    common::Periodo Periodo;  // start (already moved to the wheel's first draw) and end
};

inline constexpr int ColpiRegistrati = 25;

struct Ricorrenza {
    std::int32_t Estrazione = 0;
    std::string Data;       // dd/mm/yyyy
    std::string DataChiave; // yyyymmdd
    std::string Sortiti;    // the numbers of the outcome, each two characters and a blank; " " for none
};

struct EsitoDirettrici {
    std::int32_t Limite = 0;                 // L: the last draw examined
    std::vector<Ricorrenza> Ricorrenze;      // in date order
    std::array<int, 91> Sortite{};           // outcomes per number
    std::vector<std::array<int, 91>> PerColpo = std::vector<std::array<int, 91>>(ColpiRegistrati + 1); // [colpo][n]
};

// The last draw the search examines: two draws before the group's latest outing within the
// 101 draws before the end, else the end minus 101.
std::int32_t LimiteRicerca(const Ruota& ruota, Raggruppamento tipo, int gruppo, std::int32_t fine);

// avanza(i - start) is asked at every draw examined; true stops with what was found so far.
EsitoDirettrici CercaRicorrenze(const Ruota& ruota, const ParametriDirettrici& p,
                                const std::function<bool(std::int32_t)>& avanza = {});

// The report of a number of the decina search: "Report N. 23 dir. ... su BA", the colpi and
// the mean colpo (comma as the decimal separator where the locale says so: the caller formats).
struct RigaColpo {
    int Volte = 0, Colpo = 0;
};
std::vector<RigaColpo> ColpiDi(const EsitoDirettrici& e, int n);
// The mean colpo, sum(w·j)/sum(w); 0 with no lines.
double MediaColpi(const std::vector<RigaColpo>& colpi);

} // namespace rational::metodi
