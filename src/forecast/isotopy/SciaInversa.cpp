/*
 * Forecasts numbers for one wheel from what used to precede each number's outings. CalcolaScia
 * works in stages that depend on each other: it builds a ranked trail for each number, collects
 * the recent draws, scores the numbers whose trails contain them, then ranks the scores. A stop
 * request ends it early with Interrotto set and whatever was filled so far.
 */
#include "common/SoloCalcolo.h"
#include "forecast/isotopy/SciaInversa.h"

#include <algorithm>

namespace forecast::isotopy {

namespace {

bool Ferma(const AvanzamentoScia& av) { return av.Ferma && av.Ferma(); }

} // namespace

RisultatoScia CalcolaScia(Estrazioni a, const ParametriScia& p, const AvanzamentoScia& av) {
    RisultatoScia r;
    const auto ultima = static_cast<std::int32_t>(a.size());
    const std::int32_t inizio = std::max(p.Inizio, 1);
    const std::int32_t rilevazione = std::min(p.Rilevazione, ultima);
    const int w = p.Ruota;
    std::array<std::int32_t, 91> frequenze{};
    for (int i = 1; i <= 90; ++i) {
        if (av.Numero) av.Numero(i);
        // The one counter array serves all ninety numbers, so it must be cleared before each
        // trail.
        frequenze.fill(0);
        if (Ferma(av)) {
            r.Interrotto = true;
            return r;
        }
        for (std::int32_t d = rilevazione; d >= inizio; --d) {
            if (av.Barra && (rilevazione - d) % 100 == 0) av.Barra(rilevazione - d);
            int n[5];
            if (!CinqueNumeri(a, d, w, n) || std::find(std::begin(n), std::end(n), i) == std::end(n)) continue;
            // The trail stops at the start draw, and at the first missing number.
            bool interrotta = false;
            // An outing at draw 50 with K 3 adds draws 49, 48 and 47. Outings less than K draws
            // apart share some of these draws, which then count once for each.
            for (std::int32_t t = d - 1; t >= d - p.K && t >= inizio && !interrotta; --t)
                for (int q = 1; q <= 5; ++q) {
                    const int m = NumeroRuota(a, t, w, q);
                    if (m == 0) {
                        interrotta = true;
                        break;
                    }
                    ++frequenze[static_cast<std::size_t>(m)];
                }
        }
        std::vector<int> numeri;
        for (int n = 1; n <= 90; ++n)
            if (frequenze[static_cast<std::size_t>(n)] > 0) numeri.push_back(n);
        std::stable_sort(numeri.begin(), numeri.end(), [&](int x, int y) {
            return frequenze[static_cast<std::size_t>(x)] > frequenze[static_cast<std::size_t>(y)];
        });
        // A trail with fewer than seven numbers leaves the remaining ranks at number 0, which can
        // never match a recent number because zeros are not collected.
        for (std::size_t m = 0; m < 7 && m < numeri.size(); ++m)
            r.Scie[static_cast<std::size_t>(i)][m] = {numeri[m], frequenze[static_cast<std::size_t>(numeri[m])]};
    }
    // Every trail is read: the bar stands at its end, not at the last hundred it passed.
    if (av.Barra) av.Barra(p.Rilevazione - p.Inizio);

    // The recent draws may reach before the start draw, never before the first.
    for (std::int32_t d = rilevazione; d >= std::max(rilevazione - p.K + 1, 1); --d)
        for (int q = 1; q <= 5; ++q) {
            const int m = NumeroRuota(a, d, w, q);
            // Here a missing number ends only its own draw and the earlier draws are still read,
            // unlike in a trail.
            if (m == 0) break;
            r.Recenti.push_back(m);
        }
    if (r.Recenti.empty()) {
        r.SenzaRecenti = true;
        return r;
    }

    for (const int recente : r.Recenti) {
        if (Ferma(av)) {
            r.Interrotto = true;
            return r;
        }
        // A recent number that appears twice scores twice: if 34 stands in the trail of 12 with
        // frequency 8, two appearances give 12 a score of 16.
        for (int n = 1; n <= 90; ++n)
            for (const VoceScia& v : r.Scie[static_cast<std::size_t>(n)])
                if (v.Numero == recente) r.Punteggi[static_cast<std::size_t>(n)] += v.Frequenza;
    }

    int ultimi[5];
    // These come from the archive's last draw, which may be later than the detection draw. Missing
    // numbers read as 0 and exclude nothing.
    for (int q = 1; q <= 5; ++q) ultimi[q - 1] = NumeroRuota(a, ultima, w, q);
    std::vector<int> candidati;
    for (int n = 1; n <= 90; ++n)
        if (std::find(std::begin(ultimi), std::end(ultimi), n) == std::end(ultimi)) candidati.push_back(n);
    std::stable_sort(candidati.begin(), candidati.end(), [&](int x, int y) {
        return r.Punteggi[static_cast<std::size_t>(x)] > r.Punteggi[static_cast<std::size_t>(y)];
    });
    // At most five numbers are excluded, so at least 85 candidates remain and all seven ranks are
    // filled, if need be with score 0.
    for (std::size_t k = 0; k < 7 && k < candidati.size(); ++k)
        r.Previsti.push_back({candidati[k], r.Punteggi[static_cast<std::size_t>(candidati[k])]});
    return r;
}

} // namespace forecast::isotopy
