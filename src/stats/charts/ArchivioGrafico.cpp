/*
 * Reads the games' archives from the shared context for the chart code. SuperEnalotto has its own
 * archive and draw count, while Lotto and 10eLotto share one, since the 10eLotto numbers are
 * worked out from a Lotto draw.
 */
#include "stats/charts/ArchivioGrafico.h"

#include "common/Calcola10eLotto.h"
#include "common/Context.h"

#include <algorithm>
#include <span>

namespace stats {

std::int32_t UltimaEstrazione(GiocoGrafico gioco) {
    const auto& c = common::ctx();
    return gioco == GiocoGrafico::SuperEnalotto ? c.NumeroEstrazioniSuper : c.NumeroEstrazioni;
}

std::string DataEstrazioneGrafico(GiocoGrafico gioco, std::int32_t n) {
    const auto& c = common::ctx();
    // Data is eight characters without separators: 05032020 becomes 05/03/2020.
    const char* data = gioco == GiocoGrafico::SuperEnalotto ? c.SuperEnalotto.Leggi(n).Data : c.Estrazioni.Leggi(n).Data;
    const std::string d(data, 8);
    return d.substr(0, 2) + "/" + d.substr(2, 2) + "/" + d.substr(4, 4);
}

common::RisultatoCercaEstrazione CercaEstrazioneGrafico(GiocoGrafico gioco, const std::string& data, bool precedente) {
    return gioco == GiocoGrafico::SuperEnalotto ? common::CercaEstrazioneSuperEnalotto(data, precedente)
                                                : common::CercaEstrazione(data, precedente);
}

std::vector<EstrazioneGrafico> EstrazioniGrafico(GiocoGrafico gioco, std::int32_t primo, std::int32_t ultimo) {
    auto& c = common::ctx();
    ultimo = std::min(ultimo, UltimaEstrazione(gioco));
    // Sized from draw 1 whatever primo is, so that draw i stays at index i - 1. A negative ultimo
    // gives an empty list.
    std::vector<EstrazioneGrafico> out(static_cast<std::size_t>(std::max(ultimo, 0)));
    for (std::int32_t i = std::max(primo, 1); i <= ultimo; ++i) {
        auto& e = out[static_cast<std::size_t>(i - 1)];
        switch (gioco) {
        case GiocoGrafico::Lotto: e = DaLotto(c.Estrazioni[i]); break;
        case GiocoGrafico::SuperEnalotto: e = DaSuperEnalotto(c.SuperEnalotto[i]); break;
        case GiocoGrafico::DieciELotto: {
            // The numbers are read from the shared Numeri10eLotto, so each draw has to be
            // converted before the next call. A negative result passes an empty span, not leftover
            // numbers.
            const bool derivata = common::Calcola10eLotto(i) >= 0;
            e = Da10eLotto(c.Estrazioni[i], derivata ? std::span<const std::int32_t>(c.Numeri10eLotto).subspan(1)
                                                     : std::span<const std::int32_t>{});
            break;
        }
        }
    }
    return out;
}

} // namespace stats
