#pragma once
// The lateral-numbers search: the draws of one wheel that hold chosen numbers, or the
// numbers next to them, in chosen positions.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace archive {

// The two laterali of n (1..90): n - 1 and n + 1, except at the ends, which never wrap:
// 1 gives 2 and 3, 90 gives 88 and 89.
std::pair<int, int> LateraliDi(int n);

struct InputLaterali {
    // NumeriRicerca(1..5); 0 for none. Index 0 unused.
    std::array<int, 6> NumeriRicerca{};
    // Laterali(1..10): Laterali(2k - 1) and Laterali(2k) belong to number k. Index 0 unused.
    std::array<int, 11> Laterali{};
    // PosizioniAttive[p][k]: number k and its laterali are searched at position p (1..5).
    std::array<std::array<bool, 6>, 6> PosizioniAttive{};
    int SorteMinima = 1;     // 1 estratto .. 5 cinquina
    int MinimoIsotopi = 0;   // M; 0 means no isotopic condition
    bool IsotopiLaterali = false; // the second option: numbers or laterali count
};

// Drops every laterale equal to a chosen number; returns the indexes (1..10) it emptied.
std::vector<int> PulisciLaterali(InputLaterali& in);
int ConteggioNumeri(const InputLaterali& in);
int ConteggioLaterali(const InputLaterali& in);

struct RigaLaterale {
    std::int32_t Estrazione = 0;       // draw index
    std::array<int, 6> Numeri{};       // 1..5
    std::array<char, 6> Colpo{};       // 1..5: 'N' chosen number, 'L' laterale, 0 none
    int Ritardo = 0;
    int Punti = 0;                     // hits, 1..5
};

struct RisultatoLaterali {
    std::vector<RigaLaterale> Righe;
    int Analizzate = 0;                // draws counted as analysed
    std::array<long long, 6> Totali{}; // T1..T5
};

// Letter of the sorte reached by h hits: "E", "A", "T", "Q", "C".
const char* LetteraSorte(int h);

// Draws inizio..fine (1-based indexes into archivio) of wheel ruota (1..11).
// An end before the start gives nothing.
// At every 50th draw avanzamento, when given, is told d - inizio, and then stop is asked:
// a true answer ends the search there, with the rows and counts of the draws before d.
RisultatoLaterali RicercaLaterali(std::span<const common::RecordEstrazione> archivio, int ruota, std::int32_t inizio,
                                  std::int32_t fine, const InputLaterali& in,
                                  const std::function<void(std::int32_t)>& avanzamento = {},
                                  const std::function<bool()>& stop = {});

// The marks a draw browser linked to the lateral search lays on its 55 boxes and on the
// search's grid of 45 numbers (nine rows of five). Index 0 of every table is unused;
// colours are RGB numbers, red in the low byte.
struct SovrapposizioneLaterale {
    std::array<std::uint32_t, 56> SfondoBrowser{}, TestoBrowser{}; // the browser's colours, in and out
    std::array<std::uint32_t, 46> SfondoGriglia{}, TestoGriglia{}; // out
};
// numeriBrowser, numeriGriglia: the numbers shown (0 for an empty box or "--"); decina:
// the decade chosen, 1..9, or 0 for none; evidenziaDecina, isotopi, ambi: the three
// highlight flags of the lateral window.
void ColoraSovrapposizioneLaterale(const std::array<int, 56>& numeriBrowser, const std::array<int, 46>& numeriGriglia,
                                   int decina, bool evidenziaDecina, bool isotopi, bool ambi,
                                   SovrapposizioneLaterale& colori);

} // namespace archive
