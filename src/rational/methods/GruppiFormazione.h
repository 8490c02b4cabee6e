#pragma once
// The formation groups of a period: for a draw, decina by decina, the numbers that came out
// first in the decina after the r-th earlier outing of each number of the decina's latest
// draw; the list of a range of draws with its highlight lines, and the summary of 27 draws.
#include "common/Periodo.h"
#include "rational/methods/Sorgente.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rational::metodi {

// The repetition count of each number 1..90 in a draw's group (index 0 unused).
using Ripetizioni = std::array<std::uint8_t, 91>;

// The group of draw p for occurrence count r; all zeros when some decina never came out on
// the wheel up to p, or for a draw out of the archive.
Ripetizioni GruppoFormazione(const Ruota& ruota, std::int32_t p, int r);
// The group as the window's string: 90 grid cells ("." or the cadenza digit) and 90 counts.
std::string GruppoEstrazione(const Ruota& ruota, std::int32_t p, int r);
std::string TestoGruppo(const Ripetizioni& g);

// The column key of a 90-character grid: the tens digits and the units digits, block by block.
std::string RigaDecine();
std::string RigaUnita();

enum class Evidenziazione { Nessuna, Ripetuti, Sortiti };

struct ParametriGruppi {
    common::Periodo Periodo; // the draws listed
    int Quante = 27;         // r
    Evidenziazione Evidenzia = Evidenziazione::Nessuna;
    int UltimeSortite = 5;   // N of the already-drawn set, ending at the period's end
};

// One row of the list: a draw line (its date dd/mm/yy and five numbers) or a highlight line
// (text " ", no numbers); Griglia holds the 90 characters of the nine blocks.
struct RigaGruppi {
    std::string Data;
    std::string Griglia;
    std::array<int, 5> Numeri{};
    bool Estrazione = false;
};

// Draws whose wheel was not drawn give no line. avanza(i) is told each draw's place from 1
// and answers true to stop (the rows so far are returned).
std::vector<RigaGruppi> ListaGruppi(const Ruota& ruota, const ParametriGruppi& p,
                                    const std::function<bool(std::int32_t)>& avanza = {});

struct RiepilogoGruppi {
    std::array<int, 91> Presenze{};     // groups of the 27 draws each number belonged to
    int Massimo = 0;
    std::vector<std::string> Righe;     // the level rows, then the presence row, 90 characters each
    std::string Risultato;              // the numbers with at least the minimum presence
};

// The summary over draws fine - 26 .. fine (those below draw 1 and those whose wheel was not
// drawn left out), always at the occurrence count 27. Before each draw avanzamento, when given,
// is told its place from 1, and then stop is asked: a true answer ends the summary there, empty.
RiepilogoGruppi Riepilogo(const Ruota& ruota, std::int32_t fine, int minimo,
                          const std::function<void(std::int32_t)>& avanzamento = {},
                          const std::function<bool()>& stop = {});
// The presence row's character of a count: "." for 0, digits, then "A" for 10 on.
char CaratterePresenza(int presenze);

} // namespace rational::metodi
