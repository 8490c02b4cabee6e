/*
 * Looks back from the analysed draw for earlier draws with the same number in the same position,
 * then counts the pairs by decina in the draws that follow each of them. The five positions add
 * into one shared result, so a draw that falls in the windows of several hits is counted once for
 * each.
 */
#include "common/SoloCalcolo.h"
#include "rational/methods/AmbiPosizione.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace rational::metodi {

EsitoAmbiPosizione CalcolaAmbiPosizione(const Ruota& ruota, const ParametriAmbiPosizione& p) {
    EsitoAmbiPosizione e;
    const std::int32_t ultima = ruota.Ultima();
    for (int pos = 0; pos < 5; ++pos) {
        const int numero = p.Numeri[static_cast<std::size_t>(pos)];
        // A missing number has no outings (it would otherwise match every draw without the wheel).
        if (numero < 1 || numero > 90) continue;
        const auto uscite = ruota.Decine->Uscite(numero);
        int contate = 0;
        // Walks the outings from the end of the list. contate grows only for accepted ones, so
        // skipped outings do not use up p.Volte.
        for (auto u = uscite.rbegin(); u != uscite.rend() && contate < p.Volte; ++u) {
            const std::int32_t d = u->Estrazione;
            if (d >= p.Analizzata || ruota.Numeri(d)[pos] != numero) continue;
            // A hit at draw 100 covers draws 101 to 109, or fewer when the wheel's data ends
            // sooner.
            for (std::int32_t f = d + 1; f <= d + 9 && f <= ultima; ++f) {
                std::array<int, 10> perDecina{};
                const std::uint8_t* v = ruota.Numeri(f);
                for (int q = 0; q < 5; ++q)
                    if (v[q] >= 1) ++perDecina[static_cast<std::size_t>(common::EtichettaDi(common::TipoGruppi::DecinaNaturale, v[q], 1))];
                for (int dec = 1; dec <= 9; ++dec) {
                    if (perDecina[static_cast<std::size_t>(dec)] < 2) continue;
                    // Three numbers of one decina in a draw add 1 here, not 3, while each of the
                    // three adds 1 to its own Conteggio.
                    ++e.AmbiDecina[static_cast<std::size_t>(dec - 1)];
                    for (int q = 0; q < 5; ++q)
                        if (v[q] >= 1 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, v[q], 1) == dec) ++e.Conteggio[v[q]];
                }
            }
            ++contate;
        }
    }
    return e;
}

} // namespace rational::metodi
