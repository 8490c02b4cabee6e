/*
 * Counts how often numbers, pairs, ambetti or terzine come out over a stretch of draws and ranks
 * those counted at least twice. ContaRipetuti holds the counting and is fed row by row, either
 * wheel by wheel through PerOgniRuota or from an ArchivioGioco through PerOgniEstrazioneLetta.
 * MiglioreCoppiaRuote repeats the count for each pair of chosen wheels and keeps the leaders of
 * each. The two UsciteFormazione walk the draws again to list the rows that hold one formation,
 * with its numbers marked. A stopped count gives an empty list, not a partial one.
 */
#include "common/SoloCalcolo.h"
#include "stats/terni/NumeriRipetuti.h"

#include "common/mAmbetto.h"
#include "stats/terni/GruppiNumeri.h"

#include <algorithm>
#include <string_view>

namespace stats {

namespace {

constexpr std::size_t Cella2(int a, int b) { return static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b); }
constexpr std::size_t Cella3(int a, int b, int c) { return Cella2(a, b) * 91 + static_cast<std::size_t>(c); }

// Hands visita each wheel-draw of the stretch on the given wheels; at every 50th valid draw
// avanzamento and stop, as CalcolaRipetuti says. True when it was stopped.
template <class Visita>
bool PerOgniRuota(std::span<const common::RecordEstrazione> archivio, const ParametriRipetuti& p,
                  const std::array<bool, 12>& ruote, Visita&& visita,
                  const std::function<void(std::int32_t)>& avanzamento = {}, const std::function<bool()>& stop = {}) {
    bool fermata = false;
    PerOgniEstrazioneValida(archivio, p.Periodo.Inizio, p.Periodo.Fine, p.Filtro,
                            [&](std::int32_t d, const common::RecordEstrazione& rec) {
                                // The step is measured from Inizio, and only accepted draws get
                                // here: a rejected draw at distance 100 passes with neither a
                                // report nor a stop check.
                                if ((d - p.Periodo.Inizio) % 50 == 0) {
                                    if (avanzamento) avanzamento(d - p.Periodo.Inizio);
                                    if (stop && stop()) {
                                        fermata = true;
                                        return false;
                                    }
                                }
                                for (int w = 1; w <= 11; ++w) {
                                    if (!ruote[static_cast<std::size_t>(w)] || rec.Ruote[w - 1][0] == 0) continue;
                                    std::array<int, 5> n{};
                                    // A number above 90 turns to 0 but keeps its place in the row,
                                    // because Posizioni selects numbers by place.
                                    for (std::size_t k = 0; k < 5; ++k)
                                        n[k] = rec.Ruote[w - 1][k] <= 90 ? rec.Ruote[w - 1][k] : 0;
                                    visita(d, w, n);
                                }
                                return true;
                            });
    return fermata;
}

// The neighbours of x on the 90-cycle, 0 where it is the other number of the pair.
std::array<int, 2> Vicini(int x, int altro) {
    // The cycle joins 90 to 1: Vicini(1, 2) gives 0 and 90, Vicini(90, 5) gives 1 and 89. The 0
    // keeps the pair itself from passing for an ambetto of its own.
    const int su = x == 90 ? 1 : x + 1, giu = x == 1 ? 90 : x - 1;
    return {su == altro ? 0 : su, giu == altro ? 0 : giu};
}

// The counts of the sorte over the rows righe hands its visitor (each row's numbers, 0 for
// none), then the formations counted at least twice, highest count first, each count's
// formations ascending; none when righe answers that it was stopped. posizioni (1..5)
// limits the numbers counted for Numeri.
template <class Righe>
std::vector<FormazioneRipetuta> ContaRipetuti(SorteRipetuti sorte, const common::Filtro& filtro,
                                              const std::array<bool, 6>* posizioni, Righe&& righe) {
    std::vector<std::int32_t> conta(sorte == SorteRipetuti::Terzine ? 91 * 91 * 91
                                    : sorte == SorteRipetuti::Numeri ? 91
                                                                     : 91 * 91,
                                    0);
    const bool fermata = righe([&](std::span<int> n) {
        // Works on the caller's row in place, so each caller passes a copy of its own. A number
        // the filter excludes becomes 0, as if it had not come out.
        for (int& x : n)
            if (!filtro.NumeroConsentito(x)) x = 0;
        const std::size_t q = n.size();
        switch (sorte) {
        case SorteRipetuti::Numeri:
            for (std::size_t k = 0; k < q; ++k)
                if (n[k] > 0 && (posizioni == nullptr || (*posizioni)[k + 1])) ++conta[static_cast<std::size_t>(n[k])];
            break;
        case SorteRipetuti::Coppie:
        case SorteRipetuti::Ambetti:
            for (std::size_t i = 0; i < q; ++i)
                for (std::size_t j = i + 1; j < q; ++j)
                    if (n[i] > 0 && n[j] > 0) {
                        // Both orders are counted so that the ambetti can be looked up whichever
                        // number comes first; a number paired with itself goes once on the
                        // diagonal, which Coppie never reads.
                        ++conta[Cella2(n[i], n[j])];
                        if (n[i] != n[j]) ++conta[Cella2(n[j], n[i])];
                    }
            break;
        case SorteRipetuti::Terzine:
            // The zeros gather in front and equal numbers side by side, so the strict comparison
            // leaves out both, and each terzina lands in its ascending cell, the one read later.
            std::sort(n.begin(), n.end());
            for (std::size_t i = 0; i < q; ++i)
                for (std::size_t j = i + 1; j < q; ++j)
                    for (std::size_t k = j + 1; k < q; ++k)
                        if (n[i] > 0 && n[i] < n[j] && n[j] < n[k]) ++conta[Cella3(n[i], n[j], n[k])];
            break;
        }
    });
    if (fermata) return {};

    // Each list is built in ascending order of numbers, and the stable sort at the end relies on
    // it to keep equal counts ascending.
    std::vector<FormazioneRipetuta> elenco;
    switch (sorte) {
    case SorteRipetuti::Numeri:
        for (int a = 1; a <= 90; ++a) elenco.push_back({conta[static_cast<std::size_t>(a)], {a, 0, 0}, 1});
        break;
    case SorteRipetuti::Coppie:
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) elenco.push_back({conta[Cella2(a, b)], {a, b, 0}, 2});
        break;
    case SorteRipetuti::Ambetti:
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                // Element 0 is a filler: the two numbers are passed from index 1, and the ambetti
                // are read back from 1 as well.
                const std::array<std::int16_t, 3> coppia{0, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
                const common::TabellaAmbetti ambetti = common::GeneraAmbetti(coppia, 0);
                std::int32_t somma = 0;
                // Pair counts are added, so a single row that holds two ambetti of the same pair
                // counts twice.
                for (std::size_t k = 1; k < ambetti.size(); ++k) somma += conta[Cella2(ambetti[k][0], ambetti[k][1])];
                elenco.push_back({somma, {a, b, 0}, 2});
            }
        break;
    case SorteRipetuti::Terzine:
        // There are 117480 terzine, so those counted less than twice are left out here rather than
        // stored and erased afterwards.
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b)
                for (int c = b + 1; c <= 90; ++c)
                    if (conta[Cella3(a, b, c)] >= 2) elenco.push_back({conta[Cella3(a, b, c)], {a, b, c}, 3});
        break;
    }
    std::erase_if(elenco, [](const FormazioneRipetuta& f) { return f.Conteggio < 2; });
    std::stable_sort(elenco.begin(), elenco.end(),
                     [](const FormazioneRipetuta& x, const FormazioneRipetuta& y) { return x.Conteggio > y.Conteggio; });
    return elenco;
}

// Marks the numbers of a row that belong to the formation; true when it holds them all.
bool SegnaFormazione(UscitaRipetuta& u, const FormazioneRipetuta& f) {
    // Each match of a row number with a formation number is a hit; with distinct numbers, two hits
    // for a pair mean both are there. Marks already set stay even when the answer is false, and
    // the caller then drops the row.
    int colpi = 0;
    for (int k = 0; k < u.Quanti; ++k)
        for (int q = 0; q < f.Quanti; ++q)
            if (u.Numeri[static_cast<std::size_t>(k)] == f.Numeri[static_cast<std::size_t>(q)]) {
                u.Colpito[static_cast<std::size_t>(k)] = true;
                ++colpi;
            }
    return colpi >= f.Quanti;
}

} // namespace

std::vector<FormazioneRipetuta> CalcolaRipetuti(std::span<const common::RecordEstrazione> archivio,
                                                const ParametriRipetuti& p,
                                                const std::function<void(std::int32_t)>& avanzamento,
                                                const std::function<bool()>& stop) {
    return ContaRipetuti(p.Sorte, p.Filtro, &p.Posizioni, [&](const auto& visita) {
        // The row is taken by value because the visitor overwrites it.
        return PerOgniRuota(
            archivio, p, p.Ruote, [&](std::int32_t, int, std::array<int, 5> n) { visita(n); }, avanzamento, stop);
    });
}

std::vector<FormazioneRipetuta> CalcolaRipetuti(const ArchivioGioco& archivio, const common::Periodo& periodo,
                                                SorteRipetuti sorte,
                                                const std::function<void(std::int32_t)>& avanzamento,
                                                const std::function<bool()>& stop) {
    return ContaRipetuti(sorte, archivio.Filtro, nullptr, [&](const auto& visita) {
        return PerOgniEstrazioneLetta(
            archivio, periodo.Inizio, periodo.Fine, avanzamento,
            [&](std::int32_t, const NumeriEstrazione& letti) {
                // Up to six numbers are copied out, since the source row is const, and the span
                // covers just those read, so a short row brings no empty places.
                std::array<int, 6> n{};
                for (int k = 0; k < letti.Quanti && k < 6; ++k)
                    n[static_cast<std::size_t>(k)] = letti.Numeri[static_cast<std::size_t>(k)];
                visita(std::span<int>(n.data(), static_cast<std::size_t>(std::min(letti.Quanti, 6))));
            },
            stop);
    });
}

std::vector<UscitaRipetuta> UsciteFormazione(const ArchivioGioco& archivio, const common::Periodo& periodo,
                                             const FormazioneRipetuta& f) {
    std::vector<UscitaRipetuta> uscite;
    PerOgniEstrazioneLetta(archivio, periodo.Inizio, periodo.Fine, {},
                           [&](std::int32_t d, const NumeriEstrazione& letti) {
                               UscitaRipetuta u;
                               u.Indice = d;
                               u.Quanti = std::min(letti.Quanti, 6);
                               for (int k = 0; k < u.Quanti; ++k)
                                   u.Numeri[static_cast<std::size_t>(k)] = letti.Numeri[static_cast<std::size_t>(k)];
                               if (SegnaFormazione(u, f)) uscite.push_back(u);
                           });
    return uscite;
}

std::vector<RipetutaSuCoppia> MiglioreCoppiaRuote(std::span<const common::RecordEstrazione> archivio,
                                                  const ParametriRipetuti& p,
                                                  const std::function<void(std::int32_t)>& avanzamento,
                                                  const std::function<bool()>& stop) {
    std::vector<RipetutaSuCoppia> righe;
    std::int32_t fatte = 0;
    // Whether stop answered true, here or within a pair's count.
    bool fermata = false;
    // Once true it stays true and stop is not asked again. The flag is also what tells a stopped
    // count from one that found nothing, as both return an empty list.
    const std::function<bool()> ferma = [&] { return fermata = fermata || (stop && stop()); };
    for (int j = 1; j <= 10; ++j)
        for (int k = j + 1; k <= 11; ++k) {
            // With all eleven wheels chosen the loops give 55 pairs; a skipped pair is not counted
            // in the progress.
            if (!p.Ruote[static_cast<std::size_t>(j)] || !p.Ruote[static_cast<std::size_t>(k)]) continue;
            if (ferma()) return {};
            ParametriRipetuti coppia = p;
            coppia.Ruote.fill(false);
            coppia.Ruote[static_cast<std::size_t>(j)] = coppia.Ruote[static_cast<std::size_t>(k)] = true;
            // No progress goes to the inner count, since avanzamento here is told pairs, not
            // draws.
            const auto elenco = CalcolaRipetuti(archivio, coppia, {}, ferma);
            if (fermata) return {};
            if (avanzamento) avanzamento(++fatte);
            // The list is sorted, so its first count is the highest and every formation tied with
            // it is kept. An empty list never reaches front().
            for (const FormazioneRipetuta& f : elenco)
                if (f.Conteggio == elenco.front().Conteggio) righe.push_back({f, j, k});
        }
    // Highest count first; ties run backwards, with greater numbers and then later wheels ahead.
    std::stable_sort(righe.begin(), righe.end(), [](const RipetutaSuCoppia& x, const RipetutaSuCoppia& y) {
        if (x.Formazione.Conteggio != y.Formazione.Conteggio) return x.Formazione.Conteggio > y.Formazione.Conteggio;
        if (x.Formazione.Numeri != y.Formazione.Numeri) return x.Formazione.Numeri > y.Formazione.Numeri;
        if (x.Ruota1 != y.Ruota1) return x.Ruota1 > y.Ruota1;
        return x.Ruota2 > y.Ruota2;
    });
    return righe;
}

std::vector<UscitaRipetuta> UsciteFormazione(std::span<const common::RecordEstrazione> archivio,
                                             const ParametriRipetuti& p, const std::array<bool, 12>& ruote,
                                             const FormazioneRipetuta& f) {
    std::vector<UscitaRipetuta> uscite;
    const int x = f.Numeri[0], y = f.Numeri[1];
    PerOgniRuota(archivio, p, ruote, [&](std::int32_t d, int w, const std::array<int, 5>& n) {
        UscitaRipetuta u{d, w, {n[0], n[1], n[2], n[3], n[4], 0}, {}, 5};
        if (p.Sorte != SorteRipetuti::Ambetti) {
            int colpi = 0;
            for (std::size_t k = 0; k < 5; ++k) {
                if (p.Sorte == SorteRipetuti::Numeri && !p.Posizioni[k + 1]) continue;
                if (n[k] == 0) return;
                for (int q = 0; q < f.Quanti; ++q)
                    if (n[k] == f.Numeri[static_cast<std::size_t>(q)]) {
                        u.Colpito[k] = true;
                        ++colpi;
                    }
            }
            if (colpi >= f.Quanti) uscite.push_back(u);
            return;
        }
        // One number with a neighbour of the other, each way round.
        for (const auto& [numero, altro] : {std::pair{x, y}, std::pair{y, x}}) {
            if (std::find(n.begin(), n.end(), x) == n.end() && std::find(n.begin(), n.end(), y) == n.end()) return;
            const auto vicini = Vicini(altro, numero);
            UscitaRipetuta v{d, w, {n[0], n[1], n[2], n[3], n[4], 0}, {}, 5};
            int colpi = 0;
            for (std::size_t k = 0; k < 5; ++k)
                if (n[k] == numero) {
                    v.Colpito[k] = true;
                    ++colpi;
                }
            // The number itself must be there exactly once; neighbours then add hits, so 10 19 21
            // is one row with three marks, and 10 with 20 alone is none. Zeros are skipped because
            // an excluded neighbour is also 0.
            if (colpi == 1)
                for (std::size_t k = 0; k < 5; ++k)
                    if (n[k] != 0 && (n[k] == vicini[0] || n[k] == vicini[1])) {
                        v.Colpito[k] = true;
                        ++colpi;
                    }
            if (colpi >= 2) uscite.push_back(v);
        }
    });
    return uscite;
}

} // namespace stats
