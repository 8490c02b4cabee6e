/*
 * Tallies, position by position, what a wheel drew after each outing of a chosen number.
 * CalcolaMarkers fills the counts and MarkersPosizione turns one position's counts into a short
 * ranked list. Draws without five numbers on the wheel are not examined and cannot open a case.
 */
#include "common/SoloCalcolo.h"
#include "forecast/isotopy/Markers.h"

#include "vb/vb.h"

#include <algorithm>

namespace forecast::isotopy {

RisultatoMarkers CalcolaMarkers(Estrazioni a, const ParametriMarkers& p) {
    RisultatoMarkers r;
    const auto ultima = static_cast<std::int32_t>(a.size());
    const std::int32_t fine = std::min(p.Periodo.Fine, ultima);
    for (std::int32_t d = std::max(p.Periodo.Inizio, 1); d <= fine; ++d) {
        int n[5];
        if (!CinqueNumeri(a, d, p.Ruota, n)) continue;
        ++r.Esaminate;
        if (std::find(std::begin(n), std::end(n), p.Numero) == std::end(n)) continue;
        ++r.Uscite;
        // A missing number in a following draw ends the case there.
        bool interrotto = false;
        // An outing at draw 10 with Colpi 9 reads draws 11 to 19, or fewer at the archive's end.
        // If the number comes out again in between, that draw opens its own case and the shared
        // draws count twice.
        for (std::int32_t t = d + 1; t <= d + p.Colpi && t <= ultima && !interrotto; ++t)
            for (int q = 1; q <= 5; ++q) {
                const int m = NumeroRuota(a, t, p.Ruota, q);
                if (m == 0) {
                    interrotto = true;
                    break;
                }
                auto& c = r.Sortite[static_cast<std::size_t>(q)][static_cast<std::size_t>(m)];
                r.Max[static_cast<std::size_t>(q)] = std::max(r.Max[static_cast<std::size_t>(q)], ++c);
            }
    }
    return r;
}

std::vector<Riga> MarkersPosizione(const RisultatoMarkers& r, int p) {
    const auto& conti = r.Sortite[static_cast<std::size_t>(p)];
    std::vector<int> numeri;
    for (int n = 1; n <= 90; ++n)
        if (conti[static_cast<std::size_t>(n)] > 0) numeri.push_back(n);
    // Numbers enter in ascending order, so the stable sort puts the lower one first among equals.
    std::stable_sort(numeri.begin(), numeri.end(), [&](int x, int y) {
        return conti[static_cast<std::size_t>(x)] > conti[static_cast<std::size_t>(y)];
    });
    if (numeri.size() > 6) numeri.resize(6);
    std::vector<Riga> righe;
    for (int n : numeri) righe.push_back({std::to_string(n), std::to_string(conti[static_cast<std::size_t>(n)])});
    return righe;
}

} // namespace forecast::isotopy
