/*
 * Scores draws against a set of chosen numbers and keeps, for each score or category, how often it
 * came and how long it stayed away. Delays are measured in analysed draws, numbered from 1 by
 * Analizzate, and not in archive indices. The 10eLotto archive form first collects the draws and
 * then hands them to the span form, while the SuperEnalotto form scores during the walk. A stopped
 * walk returns an empty result in both. StatisticaCategoriaSuper turns the SuperEnalotto result
 * into panel text.
 */
#include "common/SoloCalcolo.h"
#include "stats/pairings/RicercaNumeri10eLotto.h"

#include <algorithm>

namespace stats {

RisultatoRicerca10eLotto CercaNumeri10eLotto(std::span<const Estrazione10eLotto> estrazioni,
                                             const std::vector<int>& scelti, int minimo) {
    RisultatoRicerca10eLotto r;
    // The table makes a repeated choice count once and leaves out choices outside 1 to 90.
    std::array<bool, 91> scelto{};
    for (int n : scelti)
        if (n >= 1 && n <= 90) scelto[static_cast<std::size_t>(n)] = true;
    // Ordinal of the last draw with each score; 0 means not met yet and acts as a draw before the
    // first.
    std::array<std::int32_t, 11> ultima{};
    for (const Estrazione10eLotto& e : estrazioni) {
        const std::int32_t n = ++r.Analizzate;
        RigaRicerca10eLotto riga{e.Indice, e.Numeri, {}, 0};
        for (std::size_t p = 0; p < 20; ++p) {
            const int x = e.Numeri[p];
            riga.Colpito[p] = x >= 1 && x <= 90 && scelto[static_cast<std::size_t>(x)];
            riga.Punteggio += riga.Colpito[p] ? 1 : 0;
        }
        // Only the statistics are capped at 10: the row keeps its full score, and the minimum is
        // compared with that.
        const auto h = static_cast<std::size_t>(std::min(riga.Punteggio, 10));
        ++r.Frequenza[h];
        // Counts the draws strictly between two outings: a score met at draws 4 and 9 gives 9 - 4
        // - 1 = 4. It must be read before ultima is renewed.
        r.RitardoStorico[h] = std::max(r.RitardoStorico[h], n - ultima[h] - 1);
        ultima[h] = n;
        if (riga.Punteggio >= minimo) r.Righe.push_back(riga);
    }
    for (std::size_t k = 0; k <= 10; ++k) {
        // A score met in the last draw has delay 0; one last met at draw 7 of 10 has 3. For a
        // score never met ultima is 0, so only the historical delay needs setting apart.
        r.Ritardo[k] = r.Analizzate - ultima[k];
        if (r.Frequenza[k] == 0) r.RitardoStorico[k] = r.Analizzate;
    }
    return r;
}

RisultatoRicerca10eLotto CercaNumeri10eLotto(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                             const std::vector<int>& scelti, int minimo,
                                             const std::function<void(std::int32_t)>& avanzamento,
                                             const std::function<bool()>& stop) {
    std::vector<Estrazione10eLotto> estrazioni;
    const bool fermata = PerOgniEstrazioneLetta(
        archivio, inizio, fine, avanzamento,
        [&](std::int32_t d, const NumeriEstrazione& letti) {
            Estrazione10eLotto e{d, {}};
            std::copy(letti.begin(), letti.end(), e.Numeri.begin());
            estrazioni.push_back(e);
        },
        stop);
    // The draws gathered before the stop are dropped, so a caller can't take a partial count for a
    // whole one.
    if (fermata) return {};
    return CercaNumeri10eLotto(estrazioni, scelti, minimo);
}

namespace {

// The numbers of the SuperEnalotto categories 1..7.
constexpr std::array<int, 8> MisuraCategoria{0, 1, 2, 3, 4, 5, 6, 5};

// C(n, k) for the small counts of a draw.
std::int32_t Combinazioni(int n, int k) {
    if (k > n) return 0;
    std::int32_t c = 1;
    // Multiplying before dividing keeps each step a whole number: C(5, 2) goes 1 * 4 / 1 = 4, then
    // 4 * 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

} // namespace

RisultatoRicercaSuper CercaNumeriSuper(const ArchivioGioco& archivio, std::int32_t inizio, std::int32_t fine,
                                       const std::vector<int>& scelti, int minimo,
                                       const std::function<void(std::int32_t)>& avanzamento,
                                       const std::function<bool()>& stop) {
    RisultatoRicercaSuper r;
    // Wider than the 90 numbers because the record's codes index it directly: a code from 91 to
    // 255 finds false and is no hit.
    std::array<bool, 256> scelto{};
    for (int n : scelti)
        if (n >= 1 && n <= 90) scelto[static_cast<std::size_t>(n)] = true;
    std::int32_t ritardoMinimo = 0;
    // Relies on Analizzate already counting the current draw; the gap has to be taken before
    // UltimaUscita is overwritten.
    const auto prendi = [&r](int c) {
        const auto i = static_cast<std::size_t>(c);
        const std::int32_t d = r.Analizzate - r.UltimaUscita[i] - 1;
        if (d >= r.RitardoMassimo[i]) r.RitardoMassimo[i] = d;
        r.UltimaUscita[i] = r.Analizzate;
    };
    // A draw the restrictions refuse, or one missing a number, counts nowhere.
    const bool fermata = PerOgniEstrazioneLetta(
        archivio, inizio, fine, avanzamento,
        [&](std::int32_t d, const NumeriEstrazione&) {
            // The record is read again because the row needs its own number order and the jolly,
            // which are taken from here; d counts from 1.
            const common::RecordSuperEnalotto& rec = archivio.Super[static_cast<std::size_t>(d - 1)];
            ++r.Analizzate;
            RigaRicercaSuper riga;
            riga.Indice = d;
            int colpiti = 0;
            for (std::size_t i = 0; i < 6; ++i) {
                riga.Numeri[i] = rec.Numeri[i];
                riga.Colpito[i] = scelto[rec.Numeri[i]];
                colpiti += riga.Colpito[i] ? 1 : 0;
            }
            riga.Jolly = rec.Jolly;
            // Leaves before any category is touched, though the draw has already been counted in
            // Analizzate and so lengthens the category delays.
            if (colpiti < minimo) {
                ++ritardoMinimo;
                return;
            }
            riga.CinquePiuUno = colpiti == 5 && scelto[rec.Jolly];
            riga.Progressivo = static_cast<std::int32_t>(r.Righe.size()) + 1;
            riga.Ritardo = ritardoMinimo;
            ritardoMinimo = 0;
            r.Righe.push_back(riga);
            // A draw counts in every category up to its hits, once per combination: four hits add
            // 4 to Uno, 6 to Due, 4 to Tre and 1 to Quattro.
            for (int c = 1; c <= 6; ++c) {
                if (colpiti < c) break;
                r.Uscite[static_cast<std::size_t>(c)] += Combinazioni(colpiti, c);
                prendi(c);
            }
            if (riga.CinquePiuUno) {
                ++r.Uscite[7];
                prendi(7);
            }
        },
        stop);
    if (fermata) return {};
    return r;
}

std::array<std::string, 3> StatisticaCategoriaSuper(const RisultatoRicercaSuper& r, int categoria, int k, int minimo) {
    const auto i = static_cast<std::size_t>(categoria);
    const int misura = MisuraCategoria[i];
    // Below the minimum the counts would miss the unlisted draws, so no figure is given: with
    // minimo 3, Uno and Due read "N.d.". Cinque + 1 is measured as 5.
    if (misura < minimo) return {"N.d.", "Ritardo max  -", "attuale  -"};
    std::array<std::string, 3> s{std::to_string(r.Uscite[i]) + " ",
                                 r.RitardoMassimo[i] >= 1 ? "Ritardo max " + std::to_string(r.RitardoMassimo[i])
                                                          : "Ritardo max  -",
                                 "attuale " + std::to_string(r.Analizzate - r.UltimaUscita[i])};
    // With fewer chosen numbers than the category needs it can't come out, so the count and
    // current delay give way to "N.d."; the maximum is still 0 and already reads as a dash.
    if (misura > k) {
        s[0] = "N.d.";
        s[2] = "attuale  N.d.";
    }
    return s;
}

} // namespace stats
