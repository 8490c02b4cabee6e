#pragma once
// The delay/frequency method: ambate (a number on one wheel) or ambi (a pair on any of the
// wheels Bari to Venezia) ranked by the sum of their places by current delay, by frequency
// in a window of draws and, when asked, by last delay. Fewest points rank first.
#include "common/RecordEstrazione.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace forecast::rifre {

enum class TipoRiFre { Ambate = 0, Ambi = 1 };

// Draws per cycle and the smallest window accepted, 20 cycles.
inline constexpr std::int32_t EstrazioniCiclo(TipoRiFre t) { return t == TipoRiFre::Ambate ? 18 : 40; }
inline constexpr std::int32_t FinestraMinima(TipoRiFre t) { return 20 * EstrazioniCiclo(t); }

struct ParametriRiFre {
    TipoRiFre Tipo = TipoRiFre::Ambate;
    std::int32_t Fine = 0;        // G, the last draw of the window
    std::int32_t Estrazioni = 0;  // N, the window runs from G - N + 1 to G
    bool UltimoRitardo = false;   // rank the last delay too
};

struct RigaRiFre {
    std::int32_t Ruota = 0;              // ambate: 1..10; ambi: 0
    std::int32_t Primo = 0, Secondo = 0; // ambate: the number and 0; ambi: a < b
    std::int32_t Ritardo = 0, Frequenza = 0, UltimoRitardo = 0, Punti = 0;
};

// The first draw of the window, below 1 when the window reaches before the archive.
inline std::int32_t InizioFinestra(const ParametriRiFre& p) { return p.Fine - p.Estrazioni + 1; }

// All 900 ambate or 4005 ambi in ascending points, then wheel and number or a and b.
// Nothing when the window does not lie inside the archive. Ambate: a number met fewer
// than twice on a wheel walking back from G counts its missing outings at draw 0, so its
// delays stay measured, never negative; a number never met has last delay -1, as a pair
// never drawn in the ambi window does. Every 50 draws avanzamento, when given, is told the
// draws of the window passed, and then stop is asked: a true answer ends the calculation
// there, with no rows.
std::vector<RigaRiFre> CalcolaRiFre(std::span<const common::RecordEstrazione> archivio, const ParametriRiFre& p,
                                    const std::function<void(std::int32_t)>& avanzamento = {},
                                    const std::function<bool()>& stop = {});

} // namespace forecast::rifre
