/*
 * Turns a classic kind into its group texts, reads such a text back into numbers, and measures one
 * group against the archive in a single forward pass. The texts are the link between the steps:
 * what GruppiFormazione writes, NumeriDelGruppo reads back for StatisticaFormazione.
 */
#include "stats/formations/FormazioniClassiche.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace stats {

std::array<std::string, 11> GruppiFormazione(TipoFormazioneClassica tipo) {
    std::array<std::string, 11> g{};
    // The kinds are passed on from 0, so tipo must be a real kind: Scelti would ask for -1.
    const auto gruppi = common::GruppiClassici(static_cast<int>(tipo) - 1);
    for (std::size_t l = 0; l < g.size(); ++l) g[l] = common::TestoGruppo(gruppi[l]);
    return g;
}

std::vector<int> NumeriDelGruppo(const std::string& testo) {
    std::vector<int> v;
    // A group is used as indexes: only numbers of the game take part.
    for (int n : common::LeggiGruppo(testo))
        if (n >= 1 && n <= 90) v.push_back(n);
    return v;
}

bool SorteConsentita(TipoFormazioneClassica tipo, int sorte) {
    if (sorte == 10 && static_cast<int>(tipo) > 3) return false;
    if (sorte > 4 && tipo == TipoFormazioneClassica::Radicali) return false;
    return sorte >= 1 && sorte <= 10;
}

StatisticaGruppo StatisticaFormazione(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                      const std::vector<int>& gruppo, int sorte) {
    std::array<bool, 91> nelGruppo{};
    // The numbers index the table unchecked, so they must lie in 0..90, as NumeriDelGruppo
    // ensures.
    for (int n : gruppo) nelGruppo[static_cast<std::size_t>(n)] = true;
    std::int32_t conta = 0, ultima = 0;
    StatisticaGruppo s;
    NumeriEstrazione numeri;
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min(fine, archivio.Conta());
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (!archivio.Leggi(d, numeri)) continue;
        ++conta;
        int colpiti = 0;
        for (std::uint8_t x : numeri) colpiti += nelGruppo[x] ? 1 : 0;
        if (colpiti != sorte) continue;
        ++s.Frequenza;
        // With hits at valid draws 3 and 10 of 12, the gaps are 2 and 6, so Storico is 6 and
        // Ritardo 12 - 10 = 2.
        s.Storico = std::max(s.Storico, conta - ultima - 1);
        ultima = conta;
    }
    s.Ritardo = conta - ultima;
    return s;
}

} // namespace stats
