#pragma once
// The draw board of the cyclometric windows: the 55 numbers of a Lotto draw, box
// (wheel - 1) * 5 + position, with the marks a selection puts on them. The marks live
// here; the window's colours only show them, and a report copies them from here.
#include "common/RecordEstrazione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace cyclometry {

struct TavolaEstrazione {
    static constexpr int Caselle = 55;
    static constexpr int Casella(int ruota, int posizione) { return (ruota - 1) * 5 + posizione; }

    std::int32_t Indice = 0;               // the draw shown, 0 before the first
    std::array<int, Caselle + 1> Numeri{}; // element 0 unused; 0 a missing number
    std::array<bool, Caselle + 1> Segni{};

    // The draw's numbers, the marks cleared.
    void Carica(std::int32_t indice, const common::RecordEstrazione& estrazione);
    void Segna(int ruota, int posizione) { Segni[static_cast<std::size_t>(Casella(ruota, posizione))] = true; }
    void PulisciSegni() { Segni = {}; }
    // What box e shows: the number without blanks, "-" for a missing one.
    std::string Testo(int e) const;
};

// Steps from draw da, the draw shown, one draw at a time towards earlier (direzione -1)
// or later (+1) draws of an archive of ultima draws, asking ferma of each draw visited
// whether to stop there; the step ends too at the first or last draw. Answers the draw
// stopped on, or 0 when there was no draw to visit (forward from the last draw).
// Nothing is shown on the way: the window shows only the draw the step stops on.
std::int32_t Scorri(std::int32_t da, int direzione, std::int32_t ultima,
                    const std::function<bool(std::int32_t)>& ferma);

} // namespace cyclometry
