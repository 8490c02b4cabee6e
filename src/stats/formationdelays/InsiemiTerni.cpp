#include "common/SoloCalcolo.h"
#include "stats/formationdelays/InsiemiTerni.h"

// The sets are found size by size: a set of s numbers whose terni add up to S has a subset of
// s - 1 numbers adding up to at least (s - 3) S / s (each terno is left out of three of the s
// subsets), so every set of s numbers above a sum comes from a set of s - 1 numbers above a
// smaller one, starting from the greatest terni themselves.

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace stats::ritformazioni {

namespace {

struct Insieme {
    Bits posti;
    std::int32_t valore = 0;
    std::uint8_t quanti = 0;
    std::array<std::uint8_t, 7> numeri{};
};

// How many of a question's sets are read at most.
constexpr std::size_t kScansione = 1024;

bool Maggiore(const Insieme& a, const Insieme& b) {
    return a.valore != b.valore ? a.valore > b.valore : a.posti < b.posti;
}

// At most `quanti` of a list sorted greatest first, cut where the sum changes: the least sum
// every set above which is still listed (soglia, which it raises), or false when the greatest
// sum alone is held by more.
bool Taglia(std::vector<Insieme>& v, std::size_t quanti, std::int32_t& soglia) {
    if (v.size() <= quanti) return !v.empty();
    const std::int32_t w = v[quanti].valore;
    const auto fine = std::find_if(v.begin(), v.end(), [w](const Insieme& x) { return x.valore <= w; });
    v.erase(fine, v.end());
    soglia = w + 1;
    return !v.empty();
}

} // namespace

std::vector<ElencoInsiemi> InsiemiMigliori(const std::int32_t* f, int n, int fino, const LimitiInsiemi& limiti) {
    std::vector<ElencoInsiemi> elenchi(static_cast<std::size_t>(std::max(fino, 0) + 1));
    if (n > 96 || n < 5 || fino < 5) return elenchi;
    const auto N = static_cast<std::size_t>(n);
    const auto terno = [&](int a, int b, int c) {
        return f[(static_cast<std::size_t>(a) * N + static_cast<std::size_t>(b)) * N + static_cast<std::size_t>(c)];
    };
    // The greatest terni, cut where the value changes.
    std::vector<std::int32_t> valori;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) valori.push_back(terno(a, b, c));
    std::int32_t soglia = *std::min_element(valori.begin(), valori.end()); // every set of at least soglia is listed
    if (valori.size() > limiti.terne) {
        std::nth_element(valori.begin(), valori.begin() + static_cast<std::ptrdiff_t>(limiti.terne), valori.end(), std::greater<>());
        soglia = valori[limiti.terne] + 1;
    }
    std::vector<Insieme> livello;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c) {
                if (terno(a, b, c) < soglia) continue;
                Insieme x;
                x.posti.Metti(a);
                x.posti.Metti(b);
                x.posti.Metti(c);
                x.valore = terno(a, b, c);
                x.quanti = 3;
                x.numeri = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)};
                livello.push_back(x);
            }
    if (livello.empty()) return elenchi;
    // What each number adds to a set, in sixteen bits where every sum of the largest sets fits.
    const std::int32_t massimo = *std::max_element(f, f + N * N * N);
    const std::int64_t terniGrandi = std::int64_t{fino} * (fino - 1) * (fino - 2) / 6;
    std::vector<std::int16_t> corte;
    if (terniGrandi * massimo <= std::numeric_limits<std::int16_t>::max()) corte.assign(f, f + N * N * N);
    std::vector<Insieme> nuovi;
    // Each set of s numbers of at least minimo, once from each of its subsets listed. Where
    // more would come than the limit allows, their sums alone first, to raise minimo.
    std::int64_t minimo = 0;
    const auto estendi = [&]<typename E>(const E* righe, bool insiemi) {
        std::array<E, 96> somma;
        for (const Insieme& y : livello) {
            std::fill_n(somma.begin(), N, static_cast<E>(y.valore));
            for (int i = 0; i < y.quanti; ++i)
                for (int j = i + 1; j < y.quanti; ++j) {
                    const E* riga = righe + (static_cast<std::size_t>(y.numeri[static_cast<std::size_t>(i)]) * N +
                                             static_cast<std::size_t>(y.numeri[static_cast<std::size_t>(j)])) *
                                                N;
                    for (std::size_t x = 0; x < N; ++x) somma[x] = static_cast<E>(somma[x] + riga[x]);
                }
            for (int x = 0; x < n; ++x) {
                if (somma[static_cast<std::size_t>(x)] < minimo || y.posti.Ha(x)) continue;
                if (!insiemi) {
                    valori.push_back(somma[static_cast<std::size_t>(x)]);
                    continue;
                }
                if (nuovi.size() == limiti.candidati) return false;
                Insieme z = y;
                z.posti.Metti(x);
                z.valore = somma[static_cast<std::size_t>(x)];
                z.numeri[static_cast<std::size_t>(z.quanti++)] = static_cast<std::uint8_t>(x);
                nuovi.push_back(z);
            }
        }
        return true;
    };
    const auto cerca = [&](bool insiemi) { return corte.empty() ? estendi(f, insiemi) : estendi(corte.data(), insiemi); };
    for (int s = 4; s <= fino; ++s) {
        // Every set of s numbers of at least minimo holds s - 1 of at least soglia, all listed.
        minimo = std::max<std::int64_t>(std::int64_t{s} * (std::int64_t{soglia} - 1) / (s - 3) + 1, 0);
        nuovi.clear();
        if (!cerca(true)) {
            valori.clear();
            cerca(false);
            if (valori.size() > limiti.candidati) {
                std::nth_element(valori.begin(), valori.begin() + static_cast<std::ptrdiff_t>(limiti.candidati), valori.end(),
                                 std::greater<>());
                minimo = std::int64_t{valori[limiti.candidati]} + 1;
            }
            nuovi.clear();
            cerca(true);
        }
        // The same set has the same sum: its copies end up side by side.
        std::sort(nuovi.begin(), nuovi.end(), Maggiore);
        nuovi.erase(std::unique(nuovi.begin(), nuovi.end(), [](const Insieme& a, const Insieme& b) { return a.posti == b.posti; }),
                    nuovi.end());
        soglia = static_cast<std::int32_t>(minimo);
        if (!Taglia(nuovi, limiti.livello, soglia)) return elenchi;
        livello.swap(nuovi);
        if (s < 5) continue;
        // The list the searches read: its greatest sets.
        ElencoInsiemi& e = elenchi[static_cast<std::size_t>(s)];
        std::vector<Insieme> primi(livello.begin(), livello.begin() + static_cast<std::ptrdiff_t>(std::min(livello.size(), limiti.elenco)));
        std::int32_t da = soglia;
        if (livello.size() > limiti.elenco) {
            const std::int32_t w = livello[limiti.elenco].valore;
            std::erase_if(primi, [w](const Insieme& x) { return x.valore <= w; });
            da = w + 1;
        }
        if (primi.empty()) continue;
        // Every set above soglia - 1 is among those the next size goes on from.
        e.coppie.assign(N * N, soglia - 1);
        std::vector<char> vista(N * N, 0);
        for (const Insieme& x : livello)
            for (int i = 0; i < x.quanti; ++i)
                for (int j = 0; j < x.quanti; ++j) {
                    const std::size_t q = static_cast<std::size_t>(x.numeri[static_cast<std::size_t>(i)]) * N + x.numeri[static_cast<std::size_t>(j)];
                    if (i == j || vista[q]) continue;
                    vista[q] = 1;
                    e.coppie[q] = x.valore;
                }
        e.oltre = da - 1;
        e.valoriCon.assign(N, {});
        e.postiCon.assign(N, {});
        for (const Insieme& x : primi) {
            e.valori.push_back(x.valore);
            e.posti.push_back(x.posti);
            for (int i = 0; i < x.quanti; ++i) {
                const auto p = static_cast<std::size_t>(x.numeri[static_cast<std::size_t>(i)]);
                e.valoriCon[p].push_back(x.valore);
                e.postiCon[p].push_back(x.posti);
            }
        }
    }
    return elenchi;
}

std::int32_t MassimoTra(const std::vector<std::int32_t>& valori, const std::vector<Bits>& posti, std::int32_t oltre,
                        const Bits& dentro, std::int64_t serve) {
    const std::size_t fine = std::min(valori.size(), kScansione);
    for (std::size_t q = 0; q < fine; ++q)
        if (valori[q] < serve || dentro.Contiene(posti[q])) return valori[q];
    return fine < valori.size() ? valori[fine] : oltre;
}

} // namespace stats::ritformazioni
