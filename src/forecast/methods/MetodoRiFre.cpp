#include "common/SoloCalcolo.h"
#include "forecast/methods/MetodoRiFre.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

namespace forecast::rifre {

namespace {

// One candidate's three measures and its place in each ranking.
struct MisureRiFre {
    std::int32_t Ruota = 0, Primo = 0, Secondo = 0;
    std::int32_t Ritardo = 0, Frequenza = 0, UltimoRitardo = 0;
    std::int32_t Punti = 0;
};

// Assigns places 1.. in the order `prima` gives, adding them to the points.
template <class Prima>
void AggiungiPosti(std::vector<MisureRiFre>& c, Prima prima) {
    std::vector<std::size_t> ordine(c.size());
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::sort(ordine.begin(), ordine.end(), [&](std::size_t x, std::size_t y) { return prima(c[x], c[y]); });
    for (std::size_t i = 0; i < ordine.size(); ++i) c[ordine[i]].Punti += static_cast<std::int32_t>(i + 1);
}

// The three rankings. Every tie is broken down to the candidate itself, so each order is total:
// delay: largest first, then the lower frequency, then the larger candidate;
// frequency: lowest first, then the larger delay, then the smaller candidate;
// last delay: largest first, then the larger delay, then the larger candidate.
void Classifica(std::vector<MisureRiFre>& c, bool ultimoRitardo) {
    AggiungiPosti(c, [](const MisureRiFre& x, const MisureRiFre& y) {
        return std::tuple(-x.Ritardo, x.Frequenza, -x.Ruota, -x.Primo, -x.Secondo) <
               std::tuple(-y.Ritardo, y.Frequenza, -y.Ruota, -y.Primo, -y.Secondo);
    });
    AggiungiPosti(c, [](const MisureRiFre& x, const MisureRiFre& y) {
        return std::tuple(x.Frequenza, -x.Ritardo, x.Ruota, x.Primo, x.Secondo) <
               std::tuple(y.Frequenza, -y.Ritardo, y.Ruota, y.Primo, y.Secondo);
    });
    if (ultimoRitardo)
        AggiungiPosti(c, [](const MisureRiFre& x, const MisureRiFre& y) {
            return std::tuple(-x.UltimoRitardo, -x.Ritardo, -x.Ruota, -x.Primo, -x.Secondo) <
                   std::tuple(-y.UltimoRitardo, -y.Ritardo, -y.Ruota, -y.Primo, -y.Secondo);
        });
}

// The progress and stop check of a pass, every 50th draw of it: true once stopped.
struct ControlloPasso {
    const std::function<void(std::int32_t)>& avanzamento;
    const std::function<bool()>& stop;
    bool Fermato(std::int32_t fatte) const {
        if (fatte % 50 != 0) return false;
        if (avanzamento) avanzamento(fatte);
        return stop && stop();
    }
};

std::vector<MisureRiFre> MisureAmbi(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                                    std::int32_t fine, const ControlloPasso& passo) {
    // Counted-draw index of the last and previous outing, by a * 91 + b.
    std::vector<std::int32_t> ultima(91 * 91, 0), penultima(91 * 91, 0), frequenza(91 * 91, 0);
    std::int32_t contatore = 0;
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (passo.Fermato(d - inizio)) return {};
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        int vuote = 0;
        for (int w = 0; w < 10; ++w) {
            if (e.Ruote[w][0] == 0) {
                ++vuote;
                continue;
            }
            std::array<int, 5> n{};
            for (int i = 0; i < 5; ++i) n[static_cast<std::size_t>(i)] = e.Ruote[w][i] <= 90 ? e.Ruote[w][i] : 0;
            std::sort(n.begin(), n.end());
            for (std::size_t i = 0; i < 5; ++i)
                for (std::size_t k = i + 1; k < 5; ++k) {
                    if (n[i] == 0 || n[k] == 0 || n[i] == n[k]) continue;
                    const auto j = static_cast<std::size_t>(n[i] * 91 + n[k]);
                    // A pair out on several wheels of one draw keeps its earlier draw as previous.
                    if (ultima[j] != contatore) penultima[j] = ultima[j];
                    ultima[j] = contatore;
                    ++frequenza[j];
                }
        }
        // A draw with no wheel drawn neither counts nor ages a delay.
        if (vuote < 10) ++contatore;
    }
    const std::int32_t l = contatore - 1;
    std::vector<MisureRiFre> c;
    c.reserve(4005);
    for (std::int32_t a = 1; a <= 89; ++a)
        for (std::int32_t b = a + 1; b <= 90; ++b) {
            const auto j = static_cast<std::size_t>(a * 91 + b);
            c.push_back({0, a, b, l - ultima[j], frequenza[j], ultima[j] - penultima[j] - 1, 0});
        }
    return c;
}

std::vector<MisureRiFre> MisureAmbate(std::span<const common::RecordEstrazione> archivio, std::int32_t inizio,
                                      std::int32_t fine, const ControlloPasso& passo) {
    std::array<std::array<std::int32_t, 91>, 10> frequenza{}, attuale{}, precedente{}, viste{};
    for (std::int32_t d = inizio; d <= fine; ++d) {
        if (passo.Fermato(d - inizio)) return {};
        const auto& e = archivio[static_cast<std::size_t>(d - 1)];
        for (std::size_t w = 0; w < 10; ++w)
            for (int i = 0; i < 5; ++i)
                if (const int n = e.Ruote[w][i]; n > 0 && n <= 90) ++frequenza[w][static_cast<std::size_t>(n)];
    }
    // Back from G over the whole archive, only as far as every number has been met twice on
    // every wheel: nothing changes after that. A wheel's delays count the draws it drew: one it
    // did not draw is no draw of that wheel.
    std::array<std::int32_t, 10> contate{};
    int daVedere = 10 * 90 * 2;
    for (std::int32_t k = 0; k < fine && daVedere > 0; ++k) {
        const auto& e = archivio[static_cast<std::size_t>(fine - k - 1)];
        for (std::size_t w = 0; w < 10; ++w) {
            if (!common::RuotaEstratta(e, static_cast<int>(w) + 1)) continue;
            for (int i = 0; i < 5; ++i) {
                const int n = e.Ruote[w][i];
                if (n <= 0 || n > 90) continue;
                auto& v = viste[w][static_cast<std::size_t>(n)];
                if (v >= 2) continue;
                ++v;
                --daVedere;
                (v == 1 ? attuale : precedente)[w][static_cast<std::size_t>(n)] = contate[w];
            }
            ++contate[w];
        }
    }
    std::vector<MisureRiFre> c;
    c.reserve(900);
    for (std::size_t w = 0; w < 10; ++w)
        for (std::size_t n = 1; n <= 90; ++n) {
            // Outings not met stand before the first draw, every draw of the wheel back from the
            // end draw (the walk reached the first draw to miss them).
            const std::int32_t ra = viste[w][n] >= 1 ? attuale[w][n] : contate[w];
            const std::int32_t rp = viste[w][n] >= 2 ? precedente[w][n] : contate[w];
            const std::int32_t ultimo = viste[w][n] >= 1 ? rp - ra - 1 : -1;
            c.push_back({static_cast<std::int32_t>(w + 1), static_cast<std::int32_t>(n), 0, ra, frequenza[w][n], ultimo, 0});
        }
    return c;
}

} // namespace

std::vector<RigaRiFre> CalcolaRiFre(std::span<const common::RecordEstrazione> archivio, const ParametriRiFre& p,
                                    const std::function<void(std::int32_t)>& avanzamento,
                                    const std::function<bool()>& stop) {
    const std::int32_t inizio = InizioFinestra(p);
    if (p.Estrazioni < 1 || inizio < 1 || p.Fine > static_cast<std::int32_t>(archivio.size())) return {};
    const ControlloPasso passo{avanzamento, stop};
    std::vector<MisureRiFre> c = p.Tipo == TipoRiFre::Ambi ? MisureAmbi(archivio, inizio, p.Fine, passo)
                                                           : MisureAmbate(archivio, inizio, p.Fine, passo);
    if (c.empty()) return {};
    Classifica(c, p.UltimoRitardo);
    // Candidates are in ascending (wheel, number) or (a, b) order already: a stable sort
    // keeps that order among equal points.
    std::stable_sort(c.begin(), c.end(), [](const MisureRiFre& x, const MisureRiFre& y) { return x.Punti < y.Punti; });
    std::vector<RigaRiFre> righe;
    righe.reserve(c.size());
    for (const MisureRiFre& m : c)
        righe.push_back({m.Ruota, m.Primo, m.Secondo, m.Ritardo, m.Frequenza, m.UltimoRitardo, m.Punti});
    return righe;
}

} // namespace forecast::rifre
