/*
 * Compares every two rows and gives a shared colour to the four cells where the same two positions
 * yield the same sum or distance. EvidenziaIsotopi works greedily: rows and positions are taken in
 * ascending order and a coloured cell is not used again, so an earlier match can block a later
 * one.
 */
#include "common/SoloCalcolo.h"
#include "archive/browser/SommeIsotope.h"

#include <cstdlib>

namespace archive {

// One colour index picks the background here and the text in the next table, so the two must keep
// the same order and length.
const std::array<std::int32_t, ColoriIsotopi> ColoriSfondoIsotopi{
    0,        255,   16711680, 65535, 65280, 128,      4210752,  16777215, 8388736,
    33023,    12632319, 8454143, 32896, 65535, 65535, 65535,    0,        16777215,
    16777215, 0,     65535,    16711680, 0,   0,        16777215};
const std::array<std::int32_t, ColoriIsotopi> ColoriTestoIsotopi{
    65535, 65535, 65535, 0,        0,       16777215, 16777215, 0,        65535,
    16711680, 0,  0,     16777215, 0,       255,      16711680, 65280,    128,
    4210752,  16777215, 8388736, 33023, 12632319, 8454143, 32896};

int ValoreIsotopo(Confronto tipo, int a, int b) {
    if (tipo == Confronto::Distanze) return std::abs(a - b);
    int s = a + b;
    if (s > 90) s -= 90;
    return s;
}

std::vector<std::array<int, 5>> EvidenziaIsotopi(const std::vector<std::array<int, 5>>& righe, Confronto tipo) {
    std::vector<std::array<int, 5>> colore(righe.size());
    for (auto& r : colore) r.fill(-1);
    if (tipo == Confronto::Nessuno) return colore;
    // Missing numbers are ruled out here; otherwise two zeros in both rows would match as equal
    // values.
    auto libera = [&](std::size_t n, int p) {
        return colore[n][static_cast<std::size_t>(p)] < 0 && righe[n][static_cast<std::size_t>(p)] != 0;
    };
    auto num = [&](std::size_t n, int p) { return righe[n][static_cast<std::size_t>(p)]; };
    int c = 0;
    for (std::size_t a = 0; a < righe.size(); ++a) {
        for (std::size_t b = a + 1; b < righe.size(); ++b) {
            for (int p = 0; p < 4; ++p) {
                bool trovato = false;
                for (int q = p + 1; q < 5; ++q) {
                    if (ValoreIsotopo(tipo, num(a, p), num(a, q)) != ValoreIsotopo(tipo, num(b, p), num(b, q))) continue;
                    if (!libera(a, p) || !libera(a, q) || !libera(b, p) || !libera(b, q)) continue;
                    // Rows starting 5, 20 and 10, 15 share the sum 25, so positions 0 and 1 of
                    // both take colour c. Position p is then taken, and no further q can match it.
                    colore[a][static_cast<std::size_t>(p)] = colore[a][static_cast<std::size_t>(q)] = c;
                    colore[b][static_cast<std::size_t>(p)] = colore[b][static_cast<std::size_t>(q)] = c;
                    trovato = true;
                }
                // The colour moves on only after a match, and 24 is followed by 0.
                if (trovato) c = (c + 1) % ColoriIsotopi;
            }
        }
    }
    return colore;
}

} // namespace archive
