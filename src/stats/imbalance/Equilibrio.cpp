#include "stats/imbalance/Equilibrio.h"

#include <algorithm>
#include <set>

namespace stats {

SortiteCicli ContaSortiteCicli(std::span<const common::RecordEstrazione> archivio, const ParametriEquilibrio& p) {
    SortiteCicli s;
    const std::int64_t inizio = static_cast<std::int64_t>(p.Fine) - std::int64_t{p.Cicli} * p.EstrazioniPerCiclo + 1;
    if (p.Cicli < 1 || p.EstrazioniPerCiclo < 1 || inizio < 1 || p.Fine > static_cast<std::int32_t>(archivio.size()))
        return s;
    std::array<std::array<int, 12>, 91> indice{};
    for (int n = 1; n <= 90; ++n)
        for (int w = 1; w <= 11; ++w)
            if (p.Numeri[static_cast<std::size_t>(n)] && p.Ruote[static_cast<std::size_t>(w)]) {
                indice[static_cast<std::size_t>(n)][static_cast<std::size_t>(w)] = static_cast<int>(s.Membri.size()) + 1;
                s.Membri.push_back({n, w});
            }
    s.Conte.assign(s.Membri.size(), std::vector<std::int32_t>(static_cast<std::size_t>(p.Cicli), 0));
    for (std::int32_t k = 0; k < p.Cicli * p.EstrazioniPerCiclo; ++k) {
        const auto& r = archivio[static_cast<std::size_t>(p.Fine - k - 1)];
        const auto ciclo = static_cast<std::size_t>(k / p.EstrazioniPerCiclo);
        for (int w = 1; w <= 11; ++w) {
            if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
            for (int pos = 1; pos <= 5; ++pos) {
                if (!p.Posizioni[static_cast<std::size_t>(pos)]) continue;
                const std::uint8_t n = r.Ruote[w - 1][pos - 1];
                if (n < 1 || n > 90) continue;
                if (const int m = indice[n][static_cast<std::size_t>(w)]) ++s.Conte[static_cast<std::size_t>(m - 1)][ciclo];
            }
        }
    }
    return s;
}

RisultatoEquilibrio CercaEquilibrio(const SortiteCicli& s, const ParametriEquilibrio& p,
                                    const std::function<std::int32_t(int, int)>& ritardo) {
    RisultatoEquilibrio out;
    const std::size_t k = s.Membri.size();
    std::vector<bool> ritardato(k);
    for (std::size_t i = 0; i < k; ++i) ritardato[i] = ritardo(s.Membri[i].Numero, s.Membri[i].Ruota) >= p.RitardoMin;
    const auto cicli = static_cast<std::size_t>(p.Cicli);

    struct Candidato {
        std::int32_t Lunghezza;
        std::array<std::size_t, 3> Membri; // m1, m2, m3 as examined
    };
    std::vector<Candidato> candidati;
    for (std::size_t a = 0; a < k; ++a) {
        for (std::size_t b = 0; b < k; ++b) {
            if (a == b) continue;
            const auto& ca = s.Conte[a];
            const auto& cb = s.Conte[b];
            // The cycles where m1 and m2 agree bound every triple built on them.
            std::size_t comuni = 0;
            while (comuni < cicli && ca[comuni] == cb[comuni]) ++comuni;
            if (!p.Terzine) {
                if (ritardato[a] && ritardato[b] && static_cast<std::int32_t>(comuni) >= p.MinCicli)
                    candidati.push_back({static_cast<std::int32_t>(comuni), {a, b, 0}});
                continue;
            }
            if (static_cast<std::int32_t>(comuni) < p.MinCicli || !ritardato[a] || !ritardato[b]) continue;
            for (std::size_t c = 0; c < std::min(a, b); ++c) {
                if (!ritardato[c]) continue;
                const auto& cc = s.Conte[c];
                std::size_t l = 0;
                while (l < comuni && cc[l] == ca[l]) ++l;
                if (static_cast<std::int32_t>(l) >= p.MinCicli) candidati.push_back({static_cast<std::int32_t>(l), {a, b, c}});
            }
        }
    }
    std::stable_sort(candidati.begin(), candidati.end(),
                     [](const Candidato& x, const Candidato& y) { return x.Lunghezza > y.Lunghezza; });
    if (!candidati.empty()) out.Massimo = candidati.front().Lunghezza;

    std::set<std::array<int, 4>> coppie;
    std::set<std::array<int, 3>> terzine;
    for (const Candidato& c : candidati) {
        if (static_cast<std::int32_t>(out.Gruppi.size()) >= p.MaxRisultati) break;
        const MembroEquilibrio &m1 = s.Membri[c.Membri[0]], &m2 = s.Membri[c.Membri[1]];
        GruppoEquilibrio g{c.Lunghezza, {}};
        if (!p.Terzine) {
            if (!coppie.insert({m1.Numero, m1.Ruota, m2.Numero, m2.Ruota}).second) continue;
            coppie.insert({m2.Numero, m2.Ruota, m1.Numero, m1.Ruota});
            g.Membri = {m1, m2};
        } else {
            const MembroEquilibrio& m3 = s.Membri[c.Membri[2]];
            std::array<int, 3> numeri{m1.Numero, m2.Numero, m3.Numero};
            std::sort(numeri.begin(), numeri.end());
            if (!terzine.insert(numeri).second) continue;
            g.Membri = {m3, m1, m2};
        }
        out.Gruppi.push_back(std::move(g));
    }
    return out;
}

RitardiEquilibrio RitardiCronologiciEquilibrio(std::span<const common::RecordEstrazione> archivio,
                                               std::int32_t fine, const std::array<bool, 12>& ruote,
                                               const std::array<bool, 6>& posizioni, const common::Filtro& filtro) {
    RitardiEquilibrio r{};
    fine = std::clamp<std::int32_t>(fine, 0, static_cast<std::int32_t>(archivio.size()));
    for (std::size_t w = 1; w <= 11; ++w) {
        if (!ruote[w]) continue;
        std::array<bool, 91> visto{};
        int mancanti = 90;
        std::int32_t contate = 0;
        for (std::int32_t i = fine; i >= 1 && mancanti > 0; --i) {
            const auto& e = archivio[static_cast<std::size_t>(i - 1)];
            if (!filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana)) continue;
            bool completa = true;
            for (std::size_t pos = 1; pos <= 5; ++pos) {
                if (!posizioni[pos]) continue;
                const std::uint8_t n = e.Ruote[w - 1][pos - 1];
                if (n < 1 || n > 90) {
                    completa = false;
                    break;
                }
                if (!visto[n]) {
                    visto[n] = true;
                    --mancanti;
                    r[n][w] = contate;
                }
            }
            if (completa) ++contate;
        }
        for (std::size_t n = 1; n <= 90; ++n)
            if (!visto[n]) r[n][w] = contate;
    }
    return r;
}

} // namespace stats
