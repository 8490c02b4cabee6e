/*
 * Reads the month out of each draw's date text and converts the game wheel between its
 * eleven-letter mask, a set of ticks and a wheel number.
 */
#include "common/SoloCalcolo.h"
#include "forecast/monthlycycle/mBrenvoli.h"

namespace forecast::brenvoli {

std::vector<std::int16_t> CaricaMesiEstrazioni(std::span<const common::RecordEstrazione> archivio) {
    std::vector<std::int16_t> mesi(archivio.size() + 1, 0);
    // Record i belongs to draw i + 1, so element 0 stays 0. A month that is not two digits, or is
    // outside 1 to 12, leaves 0.
    for (std::size_t i = 0; i < archivio.size(); ++i) {
        const char* d = archivio[i].Data;
        if (d[2] < '0' || d[2] > '9' || d[3] < '0' || d[3] > '9') continue;
        const int m = (d[2] - '0') * 10 + (d[3] - '0');
        if (m >= 1 && m <= 12) mesi[i + 1] = static_cast<std::int16_t>(m);
    }
    return mesi;
}

std::array<bool, 12> LeggiMascheraRuotaGioco(std::string_view maschera) {
    std::array<bool, 12> spunte{};
    for (std::size_t i = 1; i <= 11; ++i) spunte[i] = i <= maschera.size() && maschera[i - 1] == 'Y';
    return spunte;
}

int RuotaGiocoDaMaschera(const std::array<bool, 12>& spunte) {
    int ruota = 0;
    for (int i = 1; i <= 11; ++i)
        if (spunte[static_cast<std::size_t>(i)]) ruota = i;
    return ruota;
}

std::string MascheraRuotaGioco(int ruota) {
    if (ruota < 1 || ruota > 11) return std::string(MascheraRuotaGiocoPredefinita);
    std::string m(11, 'N');
    // Wheel 3 gives "NNYNNNNNNNN".
    m[static_cast<std::size_t>(ruota - 1)] = 'Y';
    return m;
}

} // namespace forecast::brenvoli
