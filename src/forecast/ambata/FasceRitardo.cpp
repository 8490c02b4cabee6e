/*
 * Sorts the delays of the 90 numbers into six bands and measures how long each band has gone
 * without one, two or three numbers on a wheel. CalcolaFasce sets the band limits from the count
 * of chosen wheels and positions, reads backwards for the current delays, then goes forward
 * through the period comparing each draw's bands with the next draw. The two text functions turn
 * its results into cells, and they need the same limits the result was made with.
 */
#include "common/SoloCalcolo.h"
#include "forecast/ambata/FasceRitardo.h"

#include "vb/vb.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace forecast {

LimitiFasce CalcolaLimitiFasce(int ruote, int posizioni) {
    LimitiFasce l;
    for (int k = 1; k <= 5; ++k) {
        // One wheel with five positions gives upper limits 17, 35, 53, 71 and 89. Halves round to
        // even: with two wheels 8.5 becomes 8 and 17.5 becomes 18. Neither count may be 0.
        const double v = posizioni >= 5 ? (18.0 * k - 1) / ruote : (5.0 / posizioni) * (18.0 * k / ruote);
        l.Superiore[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(vb::Round(v));
    }
    l.Superiore[6] = 50000;
    for (std::size_t k = 2; k <= 6; ++k) l.Inferiore[k] = l.Superiore[k - 1] + 1;
    return l;
}

int FasciaDi(const LimitiFasce& l, std::int32_t ritardo) {
    for (std::size_t k = 1; k <= 5; ++k)
        if (l.Inferiore[k] <= ritardo && ritardo <= l.Superiore[k]) return static_cast<int>(k);
    // Also takes delays beyond the last band's nominal limit of 50000.
    return 6;
}

RisultatoFasce CalcolaFasce(std::span<const common::RecordEstrazione> archivio, const ParametriFasce& p,
                            const std::function<void(std::int32_t)>& avanzamento, const std::function<bool()>& stop) {
    RisultatoFasce r;
    std::vector<std::size_t> ruote, posizioni;
    for (std::size_t w = 1; w <= 11; ++w)
        if (p.Ruote[w]) ruote.push_back(w - 1);
    for (std::size_t q = 1; q <= 5; ++q)
        if (p.Posizioni[q]) posizioni.push_back(q - 1);
    // Returns before the limits are worked out, which would divide by these counts.
    if (ruote.empty() || posizioni.empty()) return r;
    r.Limiti = CalcolaLimitiFasce(static_cast<int>(ruote.size()), static_cast<int>(posizioni.size()));
    const std::int32_t fine = std::min(p.Periodo.Fine, static_cast<std::int32_t>(archivio.size()));
    auto estrazione = [&](std::int32_t d) -> const common::RecordEstrazione& {
        return archivio[static_cast<std::size_t>(d - 1)];
    };
    auto valida = [&](const common::RecordEstrazione& e) {
        return p.Filtro.ValidaEstrazione(std::string_view(e.Data, 8), e.GiornoSettimana);
    };

    // Current delays, backwards from the end draw; the check that all were seen comes after
    // 30 records, then every 10.
    std::array<bool, 91> visto{};
    std::int32_t contati = 0, letti = 0, controllo = 30;
    for (;;) {
        if (letti >= controllo) {
            // Stopping early changes no result: once all 90 are seen, older draws could alter
            // nothing that is used.
            if (std::all_of(visto.begin() + 1, visto.end(), [](bool v) { return v; })) break;
            controllo += 10;
        }
        if (letti >= fine) break;
        const auto& e = estrazione(fine - letti);
        ++letti;
        if (!valida(e)) continue;
        std::size_t mancanti = 0;
        for (std::size_t w : ruote)
            for (std::size_t q : posizioni) {
                const std::uint8_t n = e.Ruote[w][q];
                // A 0 drops the rest of this wheel, not the draw: the draw still counts if at
                // least one chosen wheel has no 0 at the chosen positions.
                if (n == 0) {
                    ++mancanti;
                    break;
                }
                if (!visto[n]) {
                    visto[n] = true;
                    // Reading backwards, the first sighting is the latest one; a number in the
                    // newest counted draw gets 0.
                    r.RitardoAttuale[n] = contati;
                }
            }
        if (mancanti < ruote.size()) ++contati;
    }
    // A number not met gets the count of all draws counted, so its true delay may be longer.
    for (std::size_t n = 1; n <= 90; ++n)
        if (!visto[n]) r.RitardoAttuale[n] = contati;

    // The period: after each draw, how the next draw's numbers fall in the bands of the
    // delays inside the period.
    std::array<std::int32_t, 91> ritardoPeriodo{};
    std::array<int, 91> fascia{};
    auto estratta = [&](const common::RecordEstrazione& e) {
        // Stricter than the backward pass: here every chosen wheel must have been drawn.
        return std::all_of(ruote.begin(), ruote.end(), [&](std::size_t w) { return e.Ruote[w][0] != 0; });
    };
    const std::int32_t inizio = std::max<std::int32_t>(p.Periodo.Inizio, 1);
    // Stops one short of the end because the body reads draw d + 1.
    for (std::int32_t d = inizio; d <= fine - 1; ++d) {
        if ((d - inizio) % 50 == 0) {
            if (avanzamento) avanzamento(d - inizio);
            if (stop && stop()) {
                // A stopped run returns the band delays reached so far, with the count of numbers
                // per band not yet made.
                r.Interrotto = true;
                return r;
            }
        }
        const auto& e = estrazione(d);
        if (!valida(e) || !estratta(e)) continue;
        // All delays grow before the drawn ones are reset, so a number just drawn stands at 0 and
        // not at 1.
        for (auto& v : ritardoPeriodo) ++v;
        for (std::size_t w : ruote)
            for (std::size_t q : posizioni) ritardoPeriodo[e.Ruote[w][q]] = 0;
        for (std::size_t n = 1; n <= 90; ++n) fascia[n] = FasciaDi(r.Limiti, ritardoPeriodo[n]);
        const auto& dopo = estrazione(d + 1);
        // The period delays have already moved on by now; only the band delays stay as they were.
        if (!estratta(dopo)) continue;
        std::array<std::array<bool, 7>, 4> colpito{};
        for (std::size_t w : ruote) {
            std::array<int, 7> perFascia{};
            // Counted wheel by wheel, so two numbers of a band on different wheels do not make a
            // pair. A missing number falls in slot 0, which is not read.
            for (std::size_t q : posizioni) ++perFascia[static_cast<std::size_t>(fascia[dopo.Ruote[w][q]])];
            for (std::size_t f = 1; f <= 6; ++f)
                for (std::size_t s = 1; s <= 3; ++s)
                    if (perFascia[f] >= static_cast<int>(s)) {
                        // Three in a band also count as two and as one: bands 2, 2, 2, 4, 6 mark
                        // all three levels for band 2 and the first level for 4 and 6.
                        colpito[s][f] = true;
                        r.SortitaFascia[s][f] = true;
                    }
        }
        for (std::size_t s = 1; s <= 3; ++s)
            for (std::size_t f = 1; f <= 6; ++f) {
                if (colpito[s][f]) {
                    r.RitardoFascia[s][f] = 0;
                } else {
                    const std::int32_t v = ++r.RitardoFascia[s][f];
                    // Updated at each miss, so the maximum includes a delay still running.
                    r.RitardoMassimoFascia[s][f] = std::max(r.RitardoMassimoFascia[s][f], v);
                }
            }
    }
    // Uses the current delays, not those of the period; the six counts share out the 90 numbers.
    for (std::size_t n = 1; n <= 90; ++n) ++r.QuantitaEffettiva[static_cast<std::size_t>(FasciaDi(r.Limiti, r.RitardoAttuale[n]))];
    return r;
}

// With limits 17, 35 up to 89, a delay of 20 gives "-16", the draws left before it leaves band 2,
// and 95 gives "+ 6", the draws past the fifth limit.
std::string CellaFascia(const LimitiFasce& l, std::int32_t ritardo) {
    const int f = FasciaDi(l, ritardo);
    if (f == 6) return "+" + vb::FormatText(std::to_string(ritardo - l.Superiore[5]), "@@");
    return "-" + vb::FormatText(std::to_string(l.Superiore[static_cast<std::size_t>(f)] - ritardo + 1), "@@");
}

std::string RitardoSorte(const RisultatoFasce& r, int sorte, int fascia, int posizioni) {
    const auto s = static_cast<std::size_t>(sorte), f = static_cast<std::size_t>(fascia);
    if (r.SortitaFascia[s][f])
        return std::to_string(r.RitardoFascia[s][f]) + " (" + std::to_string(r.RitardoMassimoFascia[s][f]) + ")";
    // A pair or triple that has not come out shows its delay without a maximum; "--" is left for
    // single numbers and for more numbers than the chosen positions can hold.
    if (sorte >= 2 && posizioni >= sorte) return std::to_string(r.RitardoFascia[s][f]) + " ( - )";
    return "--";
}

} // namespace forecast
