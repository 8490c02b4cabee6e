/*
 * Follows chains of spy, spied number and shots on one wheel, and ranks the numbers of a decade by
 * how often they fall in those shots. The outings of the spy come first as a complete list; each
 * then looks through the presence index for its event, and the draws after the event feed a table
 * by shot and number. The table becomes rows only at the end, so a stop gives back a fresh result
 * rather than partial counts.
 */
#include "common/SoloCalcolo.h"
#include "common/GruppiNumeri.h"
#include "forecast/spies/SpiaSpiato.h"

#include <algorithm>

namespace forecast::spie {

RisultatoSpiaSpiato CercaSpiaSpiato(std::span<const common::RecordEstrazione> archivio, const ParametriSpiaSpiato& p,
                                    const std::function<void(std::int32_t)>& avanzamento,
                                    const std::function<bool()>& stop) {
    RisultatoSpiaSpiato r;
    // A wheel or number out of range gives an empty result that is not marked as interrupted.
    if (p.Ruota < 1 || p.Ruota > 11 || p.Spia < 1 || p.Spia > 90 || p.Spiato < 1 || p.Spiato > 90) return r;
    // Shots are used as indices into the ten cells of RigaDecina::Colpi, so N may not pass 9.
    const int colpi = std::clamp(p.Colpi, 1, 9);
    const TabellaEstrazioni t = TabellaLotto(archivio, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro);
    const std::array<int, 2> valori{p.Spia, p.Spiato};
    const IndicePresenze indice(t, valori);
    CriteriSpie cs;
    cs.Spie = {p.Spia};
    cs.Posti = p.Posti;
    cs.Ruote = {};
    cs.Ruote[static_cast<std::size_t>(p.Ruota)] = true;
    cs.Periodo.Inizio = t.Inizio;
    cs.Periodo.Fine = t.Fine;
    // [colpo][numero]: outings of the number in that shot, all positions together.
    std::vector<std::array<std::int32_t, 91>> conteggio(static_cast<std::size_t>(colpi) + 1);
    // The list of outings is complete before the first call of avanzamento or stop, so both act on
    // the counting only.
    for (const UscitaSpia& u : TrovaUscite(t, indice, cs).Uscite) {
        if (avanzamento) avanzamento(u.Estrazione - p.Periodo.Inizio);
        if (stop && stop()) {
            RisultatoSpiaSpiato fermato;
            fermato.Interrotto = true;
            return fermato;
        }
        // Each outing of the spy waits for its own event, even one an earlier outing found too.
        // The wheel of a draw is read from position 1 and a missing number ends the reading, so
        // the spied number standing after a gap is not an outing.
        const auto letta = [&](std::int32_t e) {
            const std::uint8_t* v = t.Ruota(e, p.Ruota);
            for (int j = 0; j < 5 && v[j] != 0; ++j)
                if (v[j] == p.Spiato) return true;
            return false;
        };
        std::int32_t e = u.Estrazione;
        // The index is asked for the number at any position, and the draws that letta refuses are
        // passed over. A zero means no event is left in the period, and the outing adds nothing.
        do e = indice.Prossima(p.Ruota, p.Spiato, ~std::uint32_t{0}, e, t.Fine);
        while (e != 0 && !letta(e));
        if (e == 0) continue;
        ++r.Eventi;
        // Shots are consecutive draw numbers cut at the end of the table: an event at 198 with the
        // end at 200 has two shots, even when N is 5.
        for (int k = 1; k <= colpi && e + k <= t.Fine; ++k) {
            const std::uint8_t* v = t.Ruota(e + k, p.Ruota);
            bool vuota = false;
            for (int j = 0; j < 5 && !vuota; ++j) {
                const int x = v[j];
                if (x == 0) {
                    vuota = true;
                } else if (common::EtichettaDi(common::TipoGruppi::DecinaNaturale, x) + 1 == p.Decina) {
                    ++conteggio[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)];
                }
            }
            // A gap ends the shots of this event, but the numbers read before it stay counted:
            // with position 3 empty in shot 2, positions 1 and 2 count and shot 3 is not read.
            if (vuota) break;
        }
    }
    for (int x = 1; x <= 90; ++x) {
        RigaDecina riga;
        riga.Numero = x;
        for (int k = 1; k <= colpi; ++k) {
            riga.Colpi[static_cast<std::size_t>(k)] = conteggio[static_cast<std::size_t>(k)][static_cast<std::size_t>(x)];
            riga.Totale += riga.Colpi[static_cast<std::size_t>(k)];
        }
        if (riga.Totale > 0) r.Righe.push_back(riga);
    }
    // The rows were made in ascending number, and the stable sort keeps that order among equal
    // totals.
    std::stable_sort(r.Righe.begin(), r.Righe.end(), [](const RigaDecina& a, const RigaDecina& b) { return a.Totale > b.Totale; });
    if (r.Righe.size() > 20) r.Righe.resize(20);
    return r;
}

} // namespace forecast::spie
