/*
 * Accepts a draw only when its first eight characters form a real date and, under an active
 * restriction, both look-ups admit it.
 */
#include "common/SoloCalcolo.h"
#include "common/Filtro.h"

namespace common {

bool Filtro::ValidaEstrazione(std::string_view data, char giorno) const {
    if (data.size() < 8) return false;
    unsigned cifre[8];
    for (std::size_t i = 0; i < 8; ++i) {
        // A byte below '0' wraps to a huge unsigned value, so one comparison rejects both sides.
        cifre[i] = static_cast<unsigned>(static_cast<unsigned char>(data[i]) - '0');
        if (cifre[i] > 9) return false;
    }
    const unsigned d = cifre[0] * 10 + cifre[1], m = cifre[2] * 10 + cifre[3];
    const unsigned y = cifre[4] * 1000 + cifre[5] * 100 + cifre[6] * 10 + cifre[7];
    if (d == 0 || m == 0 || m > 12 || y < 100) return false;
    static constexpr unsigned giorniMese[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 29022000 passes; 29021900 fails, as 1900 is not divisible by 400.
    const bool bisestile = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > giorniMese[m] + (m == 2 && bisestile ? 1u : 0u)) return false;
    if (!Estrazioni.Attivo) return true;
    // Without the cast a negative char would index out of range.
    return Estrazioni.Giorno[static_cast<unsigned char>(giorno)] && Estrazioni.GiornoMese[m][d];
}

} // namespace common
