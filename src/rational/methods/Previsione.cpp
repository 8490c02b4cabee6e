/*
 * Forecasts from past behaviour and then checks the forecast against later draws. ColpiNumero
 * gathers the followers of one number, CalcolaPrevisione turns those counts into percentages and
 * merges the results of the five numbers into one table, and VerificaColpi separately looks for
 * chosen numbers in the draws after the end. Number 0 stands for a missing one and is skipped.
 */
#include "common/SoloCalcolo.h"
#include "rational/methods/Previsione.h"

#include "common/GruppiNumeri.h"
#include "common/Lotto.h"
#include "rational/followup/Prodotti.h"
#include "vb/vb.h"

#include <algorithm>

namespace rational::metodi {

std::array<int, 91> ColpiNumero(const Ruota& ruota, int numero, std::int32_t fine, int volte) {
    std::array<int, 91> h{};
    if (numero < 1 || numero > 90 || volte <= 0) return h;
    fine = std::min(fine, ruota.Ultima());
    const int d = common::EtichettaDi(common::TipoGruppi::DecinaNaturale, numero);
    const auto& indice = ruota.Decine->Gruppo(d);
    const auto uscite = ruota.Decine->Uscite(numero);
    int contate = 0;
    for (auto u = uscite.rbegin(); u != uscite.rend() && contate < volte; ++u) {
        if (u->Estrazione >= fine) continue; // the chosen draw is not an outing to examine
        const std::int32_t k = indice.Prossima(u->Estrazione + 1);
        // The follower may be the chosen draw itself but not a later one. An outing dropped here
        // doesn't count towards volte, so the walk goes further back to make up for it.
        if (k > fine) continue;
        ++contate;
        for (int q = 0; q < 5; ++q) {
            const int n = ruota.Numeri(k)[q];
            if (n >= 1 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n) == d) ++h[static_cast<std::size_t>(n)];
        }
    }
    return h;
}

EsitoPrevisione CalcolaPrevisione(const Ruota& ruota, const ParametriPrevisione& p) {
    EsitoPrevisione e;
    auto scrivi = [&](int n, int perc) {
        e.Mostrato[static_cast<std::size_t>(n)] = true;
        int& cella = e.Percentuale[static_cast<std::size_t>(n)];
        // Several of the five numbers can reach the same cell; the highest percentage stays.
        cella = std::max(cella, perc);
    };
    for (int numero : p.Numeri) {
        const auto h = ColpiNumero(ruota, numero, p.Fine, p.Volte);
        std::array<int, 91> perc{};
        for (int n = 1; n <= 90; ++n) perc[static_cast<std::size_t>(n)] = seguito::PercentualeTabulato(h[static_cast<std::size_t>(n)]);
        for (int n = 1; n <= 90; ++n) {
            if (perc[static_cast<std::size_t>(n)] < p.Minimo) continue;
            scrivi(n, perc[static_cast<std::size_t>(n)]);
            // Neighbours are shown with their own percentage, even below the minimum: with Minimo
            // 70, 34 at 75 and 35 at 40, both appear. They stay within the decina, so 30 brings in
            // 29 but not 31.
            for (int vicino : {n + 1, n - 1})
                if (vicino >= 1 && vicino <= 90 && common::EtichettaDi(common::TipoGruppi::DecinaNaturale, vicino) == common::EtichettaDi(common::TipoGruppi::DecinaNaturale, n))
                    scrivi(vicino, perc[static_cast<std::size_t>(vicino)]);
        }
    }
    for (int n = 1; n <= 90; ++n) e.Massimo = std::max(e.Massimo, e.Percentuale[static_cast<std::size_t>(n)]);
    return e;
}

EsitoVerifica VerificaColpi(const Ruota& ruota, const ParametriVerifica& p) {
    EsitoVerifica e;
    for (std::int32_t k = p.Fine + 1; k <= p.Fine + p.Colpi && k <= ruota.Ultima(); ++k) {
        // Counted before any test, so the colpo is the distance from Fine: after draw 100, a hit
        // in draw 103 is the third.
        ++e.Colpi;
        if (k < 1) continue;
        std::string riga;
        for (int q = 0; q < 5; ++q) {
            const int n = ruota.Numeri(k)[q];
            if (n < 1 || std::find(p.Numeri.begin(), p.Numeri.end(), n) == p.Numeri.end()) continue;
            riga += (riga.empty() ? "" : " - ") + std::to_string(n);
        }
        if (!riga.empty()) e.Righe.push_back(riga + " al " + vb::Ordinale(e.Colpi) + " colpo");
    }
    // Also the answer when no draw follows Fine.
    if (e.Righe.empty()) e.Righe.push_back("Nessun risultato utile");
    return e;
}

} // namespace rational::metodi
