/*
 * One forward pass over the period lists the complete draws and, as it goes, keeps the extreme
 * sums and a count of outings per number. The most and least frequent numbers are picked from
 * those counts after the pass, so they describe the listed draws alone.
 */
#include "common/SoloCalcolo.h"
#include "stats/games/Sestine.h"

#include <algorithm>

namespace stats {

RisultatoSestine CalcolaSestine(std::span<const common::RecordSuperEnalotto> archivio, std::int32_t inizio,
                                std::int32_t fine, int mese, const std::function<void(std::int32_t)>& avanzamento,
                                const std::function<bool()>& stop) {
    RisultatoSestine r;
    std::array<int, 91> frequenze{};
    fine = std::min(fine, static_cast<std::int32_t>(archivio.size()));
    inizio = std::max<std::int32_t>(inizio, 1);
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if ((d - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(d - inizio);
            if (stop && stop()) {
                r.Interrotto = true;
                return r;
            }
        }
        const common::RecordSuperEnalotto& e = archivio[static_cast<std::size_t>(d - 1)];
        if (std::any_of(e.Numeri, e.Numeri + 6, [](std::uint8_t x) { return x < 1; })) continue;
        // Data is ddmmyyyy without separators, so the month is its third and fourth digits: '0'
        // and '7' give 0 * 10 + 7 = 7.
        if (mese > 0 && (e.Data[2] - '0') * 10 + (e.Data[3] - '0') != mese) continue;
        RigaSestina riga;
        riga.Data = std::string(e.Data, 2) + "/" + std::string(e.Data + 2, 2) + "/" + std::string(e.Data + 4, 4);
        for (std::size_t i = 0; i < 6; ++i) {
            riga.Numeri[i] = e.Numeri[i];
            riga.Somma += e.Numeri[i];
            // A stored number outside 1..90 is shown as it is but counted for nothing.
            if (e.Numeri[i] <= 90) ++frequenze[e.Numeri[i]];
        }
        riga.Jolly = e.Jolly;
        riga.Superstar = e.SuperStar;
        // The row is not yet in Righe, so the empty test is true for the first listed draw alone,
        // which sets both extremes; the push must stay after these tests.
        if (r.Righe.empty() || riga.Somma > r.SommaMassima) {
            r.SommaMassima = riga.Somma;
            r.DataMassima = riga.Data;
        }
        if (r.Righe.empty() || riga.Somma < r.SommaMinima) {
            r.SommaMinima = riga.Somma;
            r.DataMinima = riga.Data;
        }
        r.Righe.push_back(riga);
    }
    if (r.Righe.empty()) return r;
    // Starts high so that number 1 can replace it; a number never drawn brings the minimum to 0.
    r.FrequenzaMinima = 10000;
    for (int n = 1; n <= 90; ++n) {
        const int f = frequenze[static_cast<std::size_t>(n)];
        if (f > r.FrequenzaMassima) {
            r.FrequenzaMassima = f;
            r.PiuFrequente = n;
        }
        if (f < r.FrequenzaMinima) {
            r.FrequenzaMinima = f;
            r.MenoFrequente = n;
        }
    }
    return r;
}

} // namespace stats
