#include "common/SoloCalcolo.h"
#include "stats/games/Precursori.h"

#include "stats/games/EstrazioniGioco.h"

#include <algorithm>
#include <map>

namespace stats {

RisultatoPrecursori CalcolaPrecursori(std::span<const common::RecordSuperEnalotto> archivio,
                                      const ParametriPrecursori& p, const std::function<void(int)>& avanzamento,
                                      const std::function<bool()>& stop) {
    RisultatoPrecursori r;
    ArchivioGioco a;
    a.Super = archivio;
    a.Filtro = p.Filtro;
    // The usable draws of the period, oldest first.
    std::vector<NumeriEstrazione> usabili;
    NumeriEstrazione numeri;
    for (std::int32_t d = std::max<std::int32_t>(p.Periodo.Inizio, 1); d <= std::min(p.Periodo.Fine, a.Conta()); ++d)
        if (a.Leggi(d, numeri)) usabili.push_back(numeri);
    const auto n = static_cast<std::size_t>(std::max(0, p.Precedenti));

    for (int x = 1; x <= 90; ++x) {
        if (avanzamento) avanzamento(x - 1);
        if (stop && stop()) {
            RisultatoPrecursori fermato;
            fermato.Interrotto = true;
            return fermato;
        }
        if (!p.Filtro.NumeroConsentito(x)) continue;
        r.Esaminato[static_cast<std::size_t>(x)] = true;
        std::array<std::int32_t, 91> conta{};
        for (std::size_t u = 0; u < usabili.size(); ++u) {
            const auto& e = usabili[u];
            if (std::find(e.begin(), e.end(), x) == e.end()) continue;
            for (std::size_t v = u > n ? u - n : 0; v < u; ++v)
                for (std::uint8_t y : usabili[v])
                    if (p.Filtro.NumeroConsentito(y)) ++conta[y];
        }
        std::vector<int> ordine;
        for (int y = 1; y <= 90; ++y)
            if (conta[static_cast<std::size_t>(y)] > 0) ordine.push_back(y);
        std::stable_sort(ordine.begin(), ordine.end(), [&](int i, int j) {
            return conta[static_cast<std::size_t>(i)] > conta[static_cast<std::size_t>(j)];
        });
        for (std::size_t s = 0; s < 5 && s < ordine.size(); ++s)
            r.Precursori[static_cast<std::size_t>(x)][s] = {ordine[s], conta[static_cast<std::size_t>(ordine[s])]};
    }

    for (std::size_t v = usabili.size() > n ? usabili.size() - n : 0; v < usabili.size(); ++v)
        for (std::uint8_t y : usabili[v]) ++r.Presenze[y];
    std::int64_t massimo = 0;
    for (std::size_t e = 1; e <= 90; ++e) {
        for (const Precursore& s : r.Precursori[e])
            r.Punteggi[e] += static_cast<std::int64_t>(r.Presenze[static_cast<std::size_t>(s.Numero)]) * s.Conta;
        massimo = std::max(massimo, r.Punteggi[e]);
    }
    // Level by level from the highest score: a level is taken while it lies above two
    // thirds of the highest or fewer than five numbers are listed, and it is taken whole.
    std::map<std::int64_t, std::vector<int>, std::greater<>> livelli;
    for (int e = 1; e <= 90; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (r.Punteggi[i] >= 1 && r.Presenze[i] == 0) livelli[r.Punteggi[i]].push_back(e);
    }
    for (const auto& [livello, candidati] : livelli) {
        if (!(static_cast<double>(livello) > static_cast<double>(massimo) / 1.5 || r.Proposti.size() < 5)) break;
        for (int e : candidati) r.Proposti.emplace_back(e, livello);
    }
    return r;
}

} // namespace stats
