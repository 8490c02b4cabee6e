/*
 * Works out a formation group for one wheel in three passes over the nine decine, each feeding the
 * next: the numbers of the decina's latest draw, the spies found from them, then the spies' best
 * followers. The passes read the wheel's prebuilt indexes and disregard draws after the end draw.
 * Nothing is kept between calls.
 */
#include "common/SoloCalcolo.h"
#include "rational/methods/SpieFormazione.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace rational::metodi {

namespace {

using common::PresenzaPesata;

// n's outings at or before fine, oldest first.
std::span<const PresenzaPesata> UsciteFinoA(const Ruota& ruota, int n, std::int32_t fine) {
    // The search needs the outings in ascending draw order. The result is a view into the wheel's
    // index, valid only while the wheel's state lives.
    const auto uscite = ruota.Decine->Uscite(n);
    const auto oltre = std::upper_bound(uscite.begin(), uscite.end(), fine,
                                        [](std::int32_t d, const PresenzaPesata& u) { return d < u.Estrazione; });
    return uscite.subspan(0, static_cast<std::size_t>(oltre - uscite.begin()));
}

} // namespace

EsitoSpie CalcolaSpie(const Ruota& ruota, const ParametriSpie& p) {
    EsitoSpie e;
    const std::int32_t fine = std::min(p.Fine, ruota.Ultima());
    if (fine < 1) return e;
    for (int c = 0; c < 9; ++c) {
        const std::int32_t d = ruota.Decine->Gruppo(c).Precedente(fine);
        if (d < 1) continue; // the decina never came out up to the end draw: an empty column
        std::array<int, 5> v{};
        std::copy(ruota.Numeri(d), ruota.Numeri(d) + 5, v.begin());
        std::sort(v.begin(), v.end());
        for (int x : v)
            if (x >= 1 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, x) == c) e.Ultimi[static_cast<std::size_t>(c)].push_back(x);
    }
    // With N at zero or less the latest numbers are still returned, without spies or group;
    // further down N is subtracted from a size to make an index.
    if (p.Volte <= 0) return e;
    std::array<bool, 91> listate{};
    for (int c = 0; c < 9; ++c) {
        const auto& indice = ruota.Decine->Gruppo(c);
        auto& spie = e.Spie[static_cast<std::size_t>(c)];
        for (int x : e.Ultimi[static_cast<std::size_t>(c)]) {
            const auto uscite = UsciteFinoA(ruota, x, fine);
            if (static_cast<std::int64_t>(uscite.size()) < p.Volte) continue;
            // The N-th outing from the end: with 30 outings and N = 27 this is index 3.
            const std::int32_t k = uscite[uscite.size() - static_cast<std::size_t>(p.Volte)].Estrazione;
            const std::int32_t m = indice.Prossima(k + 1);
            if (m > fine) continue;
            for (int q = 0; q < 5; ++q) {
                const int s = ruota.Numeri(m)[q];
                if (s < 1 || common::EtichettaDi(common::TipoGruppi::DecinaNaturale, s) != c || listate[static_cast<std::size_t>(s)]) continue;
                listate[static_cast<std::size_t>(s)] = true;
                // A column keeps the first five spies found, by ascending latest number and then
                // in drawing order.
                if (spie.size() < 5) spie.push_back(s);
            }
        }
    }
    // The followers of each shown spy over its last N outings that a later draw up to the end
    // draw follows with the decina.
    std::array<bool, 91> nelGruppo{};
    for (int c = 0; c < 9; ++c) {
        const auto& indice = ruota.Decine->Gruppo(c);
        for (int s : e.Spie[static_cast<std::size_t>(c)]) {
            std::array<int, 91> primi{};
            const auto uscite = UsciteFinoA(ruota, s, fine);
            int contate = 0;
            for (auto u = uscite.rbegin(); u != uscite.rend() && contate < p.Volte; ++u) {
                const std::int32_t m = indice.Prossima(u->Estrazione + 1);
                if (m > fine) continue;
                // Only an outing with a following draw inside the limit uses up one of the N: an
                // outing in the end draw itself is passed over and an older one takes its place.
                ++contate;
                for (int q = 0; q < 5; ++q) {
                    const int x = ruota.Numeri(m)[q];
                    if (x >= 1 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, x) == c) ++primi[static_cast<std::size_t>(x)];
                }
            }
            const int migliore = *std::max_element(primi.begin(), primi.end());
            // The zero test matters when Minimo is 0 or less: without it a spy with no followers
            // would tie all ninety numbers at 0 and add them to the group.
            if (migliore < p.Minimo || migliore == 0) continue;
            for (int x = 1; x <= 90; ++x)
                if (primi[static_cast<std::size_t>(x)] == migliore) nelGruppo[static_cast<std::size_t>(x)] = true;
        }
    }
    for (int x = 1; x <= 90; ++x)
        if (nelGruppo[static_cast<std::size_t>(x)]) e.Gruppo.push_back(x);
    return e;
}

std::string TestoGruppoSpie(const std::vector<int>& gruppo) {
    std::string s;
    for (int x : gruppo) s += (s.empty() ? "" : "-") + std::to_string(x);
    return s;
}

} // namespace rational::metodi
