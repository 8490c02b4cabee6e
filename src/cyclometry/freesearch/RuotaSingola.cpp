/*
 * Matches the list against each chosen wheel of a draw and converts a found set to and from the
 * text key kept in a row. The search stores 1-based positions, and the key writer and reader must
 * keep to the same layout, since a set is rebuilt from its key alone.
 */
#include "common/SoloCalcolo.h"
#include "cyclometry/freesearch/RuotaSingola.h"

#include <algorithm>

namespace cyclometry::freesearch {

std::vector<InsiemeRuote> CercaRuoteSingole(const common::RecordEstrazione& estrazione, std::span<const int> numeri,
                                            const std::array<bool, 12>& scelte) {
    std::vector<InsiemeRuote> trovate;
    if (numeri.empty() || numeri.size() > 4) return trovate;
    for (int w = 1; w <= 11; ++w) {
        if (!scelte[static_cast<std::size_t>(w)]) continue;
        const auto& ruota = estrazione.Ruote[w - 1];
        // A 0 among the five means the wheel is not fully drawn, so it is passed over.
        if (std::find(std::begin(ruota), std::end(ruota), 0) != std::end(ruota)) continue;
        InsiemeRuote i;
        i.Quante = 1;
        i.Ruote[0] = w;
        bool tutti = true;
        for (std::size_t k = 0; k < numeri.size() && tutti; ++k) {
            const auto* p = std::find(std::begin(ruota), std::end(ruota), numeri[k]);
            tutti = p != std::end(ruota);
            // A number found at offset 3 is stored as position 4, which leaves 0 for an unused
            // slot.
            if (tutti) i.Posizioni[0][k] = static_cast<int>(p - std::begin(ruota)) + 1;
        }
        if (tutti) trovate.push_back(i);
    }
    return trovate;
}

std::string ChiaveCombinazione(const InsiemeRuote& insieme) {
    if (insieme.Quante != 1) return CodiceCombinazione(insieme);
    const std::string codice = CodiceCombinazione(insieme); // "ww" and four positions
    // The added "00" brings the key to eight characters, the length LeggiChiaveCombinazione takes
    // as a single wheel.
    return codice.substr(0, 2) + "00" + codice.substr(2);
}

bool LeggiChiaveCombinazione(std::string_view chiave, InsiemeRuote& insieme) {
    if (chiave.size() != 8) return LeggiCodiceCombinazione(chiave, insieme);
    if (chiave.substr(2, 2) != "00") return false;
    InsiemeRuote i;
    i.Quante = 1;
    for (std::size_t c = 0; c < 8; ++c)
        if (chiave[c] < '0' || chiave[c] > '9') return false;
    i.Ruote[0] = (chiave[0] - '0') * 10 + (chiave[1] - '0');
    if (i.Ruote[0] < 1 || i.Ruote[0] > 11) return false;
    for (std::size_t k = 0; k < 4; ++k) {
        i.Posizioni[0][k] = chiave[4 + k] - '0';
        if (i.Posizioni[0][k] > 5) return false;
    }
    // Written only after all the checks, so a refused key leaves the caller's set untouched.
    insieme = i;
    return true;
}

} // namespace cyclometry::freesearch
