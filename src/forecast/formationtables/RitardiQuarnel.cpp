/*
 * Finds the delay of each selectable row by walking the wheel's draws backwards from the reference
 * draw until one holds enough of its numbers. Title and separator rows split the list into groups.
 * The row loop raises massimo as delays are found, and chiudiGruppo uses it for the ticks and then
 * clears it, so it must run at each boundary and once more after the last row.
 */
#include "common/SoloCalcolo.h"
#include "forecast/formationtables/RitardiQuarnel.h"

#include <algorithm>

namespace forecast::quarnel {

std::vector<EsitoQuarnel> CalcolaRitardiQuarnel(std::span<const common::RecordEstrazione> archivio,
                                                const std::vector<RigaQuarnel>& righe,
                                                const ParametriRitardiQuarnel& p) {
    std::vector<EsitoQuarnel> esiti(righe.size());
    if (p.Ruota < 1 || p.Ruota > 11) return esiti;
    // Draws are numbered from 1 and stored from 0. The two limits keep e - 1 inside the archive,
    // and an empty archive leaves the loop nothing to read.
    const std::int32_t ultima = std::min<std::int32_t>(p.Riferimento, static_cast<std::int32_t>(archivio.size()));
    const std::int32_t prima = std::max<std::int32_t>(p.PrimaEstrazione, 1);
    const auto w = static_cast<std::size_t>(p.Ruota - 1);

    std::int32_t massimo = 0;
    std::size_t inizioGruppo = 0;
    // Each group ends at the next title or separator, and the list's end ends the last:
    // its rows at the group's greatest delay are ticked, none when that delay is 0.
    const auto chiudiGruppo = [&](std::size_t fine) {
        if (p.Automatico && massimo != 0)
            for (std::size_t r = inizioGruppo; r < fine; ++r)
                if (esiti[r].Ritardo && *esiti[r].Ritardo == massimo) esiti[r].Spunta = true;
        massimo = 0;
        // The next group begins after the title or separator itself.
        inizioGruppo = fine + 1;
    };

    for (std::size_t r = 0; r < righe.size(); ++r) {
        if (!righe[r].Selezionabile()) {
            chiudiGruppo(r);
            continue;
        }
        const std::vector<int> numeri = NumeriFormazione(righe[r].Testo);
        std::int32_t ritardo = 0;
        bool sortita = false;
        for (std::int32_t e = ultima; e >= prima; --e) {
            const auto& estratti = archivio[static_cast<std::size_t>(e - 1)].Ruote[w];
            if (estratti[0] == 0) continue; // the wheel was not drawn: not a draw of its delay
            std::int32_t presi = 0;
            for (int pos = 0; pos < 5 && estratti[pos] != 0; ++pos)
                presi += static_cast<std::int32_t>(std::count(numeri.begin(), numeri.end(), estratti[pos]));
            if (presi >= p.Punti) {
                sortita = true;
                break;
            }
            // If the reference draw misses, the one before was not held on this wheel, the next
            // misses and the next hits, the delay is 2. A hit at the reference draw gives 0.
            ++ritardo;
        }
        if (sortita) {
            esiti[r].Ritardo = ritardo;
            esiti[r].Segno = ritardo <= p.Soglia ? SegnoQuarnel::Segnato : SegnoQuarnel::Vuoto;
            massimo = std::max(massimo, ritardo);
        } else if (ritardo > 0) {
            // No draw read had enough hits: the delay is the number of draws read, and the mark is
            // left unchanged. With no draws read the row gets no delay at all.
            esiti[r].Ritardo = ritardo;
            massimo = std::max(massimo, ritardo);
        }
    }
    chiudiGruppo(righe.size());
    return esiti;
}

} // namespace forecast::quarnel
