/*
 * Records how often and how recently each three-number combination came out, then ranks the
 * combinations of the chosen groups. CalcolaStatisticheTerni passes once over the draws and fills
 * a table with a cell for every triple. RitardiTerni and FrequenzeTerni only look that table up
 * while PercorriTerni walks the groups, so one scan can serve several lists. A terno that lies in
 * two groups is listed once for each.
 */
#include "common/SoloCalcolo.h"
#include "stats/terni/Terni.h"

#include "common/GruppiNumeri.h"
#include "stats/terni/GruppiNumeri.h"

#include <algorithm>
#include <string_view>

namespace stats {

// Sorts the three by compare and swap, so any order reaches the cell that Uscito wrote: 90, 1, 2
// becomes 1, 2, 90 and gives (1 * 91 + 2) * 91 + 90 = 8553.
std::size_t StatisticheTerni::Indice(int a, int b, int c) {
    if (a > b) std::swap(a, b);
    if (b > c) std::swap(b, c);
    if (a > b) std::swap(a, b);
    return IndiceOrdinato(a, b, c);
}

StatisticheTerni CalcolaStatisticheTerni(std::span<const common::RecordEstrazione> archivio, const ParametriTerni& p,
                                         const std::function<bool(std::int32_t)>& stop) {
    StatisticheTerni s;
    PerOgniEstrazioneValida(
        archivio, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro, [&](std::int32_t d, const common::RecordEstrazione& rec) {
            // A stop returns the counts made so far, so the caller has to look at Interrotta
            // before using them.
            if (stop && (d - p.Periodo.Inizio) % 50 == 0 && stop(d - p.Periodo.Inizio)) {
                s.Interrotta = true;
                return false;
            }
            bool presente = false;
            for (int w = 1; w <= 11; ++w) {
                if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
                const std::uint8_t* numeri = rec.Ruote[w - 1];
                if (numeri[0] == 0) continue;
                // Set before the number restriction applies: a draw left with fewer than three
                // allowed numbers still counts and lengthens the delays.
                presente = true;
                std::array<int, 5> n{};
                std::size_t k = 0;
                for (int pos = 0; pos < 5; ++pos)
                    if (numeri[pos] >= 1 && numeri[pos] <= 90 && p.Filtro.NumeroConsentito(numeri[pos]))
                        n[k++] = numeri[pos];
                if (k < 3) continue;
                // Uscito needs a < b < c. Only the first k places hold numbers, the rest are zeros
                // that must stay out of the sort.
                std::sort(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(k));
                for (std::size_t i = 0; i < k; ++i)
                    for (std::size_t j = i + 1; j < k; ++j)
                        for (std::size_t l = j + 1; l < k; ++l)
                            // A wheel repeating a number in a damaged record makes no terno of it.
                            if (n[i] != n[j] && n[j] != n[l]) s.Uscito(n[i], n[j], n[l], s.EstrazioniContate);
            }
            // Raised after all the wheels, so a terno out on two wheels of one draw gets the same
            // position twice while its frequency grows by two.
            if (presente) ++s.EstrazioniContate;
            return true;
        });
    return s;
}

std::string TestoTerno(const std::array<int, 3>& numeri) { return common::TestoGruppo({numeri.begin(), numeri.end()}); }

ListaRitardiTerni RitardiTerni(const StatisticheTerni& s, const std::vector<std::vector<int>>& gruppi,
                               const common::Filtro& filtro, std::size_t quanti, bool inverso) {
    ListaRitardiTerni l;
    struct Candidato {
        std::array<int, 3> Numeri;
        std::int32_t Ultima;
        std::int64_t Ordine;
    };
    std::vector<Candidato> usciti;
    PercorriTerni(gruppi, filtro, [&](const std::array<int, 3>& t) {
        ++l.Terni;
        if (s.Frequenza(t[0], t[1], t[2]) == 0) {
            ++l.MaiUsciti;
            if (!inverso) l.Righe.push_back({t, true, 0, 0});
            return;
        }
        usciti.push_back({t, s.UltimaUscita(t[0], t[1], t[2]), l.Terni});
    });
    // The last walked wins among equal last outings, whichever the direction.
    auto prima = [inverso](const Candidato& x, const Candidato& y) {
        // An older last outing is a greater delay: with 100 counted draws, position 20 gives 100 -
        // 1 - 20 = 79 and position 99 gives 0.
        if (x.Ultima != y.Ultima) return inverso ? x.Ultima > y.Ultima : x.Ultima < y.Ultima;
        return x.Ordine > y.Ordine;
    };
    const std::size_t n = std::min(quanti, usciti.size());
    std::partial_sort(usciti.begin(), usciti.begin() + static_cast<std::ptrdiff_t>(n), usciti.end(), prima);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& t = usciti[i].Numeri;
        l.Righe.push_back({t, false, s.Ritardo(t[0], t[1], t[2]), s.Frequenza(t[0], t[1], t[2])});
    }
    return l;
}

std::vector<RigaTerno> FrequenzeTerni(const StatisticheTerni& s, const std::vector<std::vector<int>>& gruppi,
                                      const common::Filtro& filtro, std::size_t quanti) {
    std::vector<RigaTerno> righe;
    PercorriTerni(gruppi, filtro, [&](const std::array<int, 3>& t) {
        const std::int32_t f = s.Frequenza(t[0], t[1], t[2]);
        if (f > 0) righe.push_back({t, false, s.Ritardo(t[0], t[1], t[2]), f});
    });
    const std::size_t n = std::min(quanti, righe.size());
    // Stability keeps equal frequencies in walk order, which partial_sort would not promise. The
    // cut to n has to follow the sort, or high frequencies met late in the walk would be lost.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaTerno& x, const RigaTerno& y) { return x.Frequenza > y.Frequenza; });
    righe.resize(n);
    return righe;
}

} // namespace stats
