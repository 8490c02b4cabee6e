/*
 * Ranks the 90 numbers by delay and follows both numbers and boxes through a period.
 * CalcolaRitardiCaselle first walks backward from the period to find each number's starting delay,
 * then forward through it, crediting every counted draw to the boxes as they stood before that
 * draw and ranking again after it. LeggiEstrazione reduces a draw to hits per number for both
 * walks, and Classifica turns delays into boxes. OrdinaCaselle works on the finished result alone.
 */
#include "stats/imbalance/RitardiCaselle.h"

#include "stats/delays/Ritardi.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>

namespace stats {

namespace {

// Colpi[n] is how many times n came out over the chosen wheels and positions of one draw; 11
// wheels of 5 positions keep it within a byte.
struct Estratti {
    std::array<std::uint8_t, 91> Colpi{};
    bool Conta = false;
    bool Usata = false;
};

Estratti LeggiEstrazione(const common::RecordEstrazione& r, const ParametriCaselle& p, int ruoteScelte) {
    Estratti e;
    // A refused draw goes back with no hits and Conta false, so neither walk is changed by it.
    if (!p.Filtro.ValidaEstrazione(std::string_view(r.Data, 8), r.GiornoSettimana)) return e;
    e.Usata = true;
    int mancanti = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        for (int pos = 1; pos <= 5; ++pos) {
            if (!p.Posizioni[static_cast<std::size_t>(pos)]) continue;
            const std::uint8_t n = r.Ruote[w - 1][pos - 1];
            if (n == 0) {
                ++mancanti;
                // Leaving the wheel here counts it as missing once, while the numbers already read
                // from it remain as hits.
                break;
            }
            if (n <= 90) ++e.Colpi[n];
        }
    }
    // With 3 wheels chosen, 2 missing still make a counted draw and 3 do not. With no wheel chosen
    // no draw counts, as 0 < 0 is false.
    e.Conta = mancanti < ruoteScelte;
    return e;
}

// casella[n]: the box of n by current delay, greatest first, equal delays the smaller number first.
void Classifica(const std::array<std::int32_t, 91>& ritardo, std::array<int, 91>& casella) {
    std::array<int, 90> ordine;
    std::iota(ordine.begin(), ordine.end(), 1);
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return ritardo[static_cast<std::size_t>(a)] > ritardo[static_cast<std::size_t>(b)];
    });
    // Turns the ranking round, from box to number into number to box: if number 3 has the greatest
    // delay, ordine[0] is 3 and casella[3] becomes 1.
    for (int b = 0; b < 90; ++b) casella[static_cast<std::size_t>(ordine[static_cast<std::size_t>(b)])] = b + 1;
}

} // namespace

RisultatoCaselle CalcolaRitardiCaselle(std::span<const common::RecordEstrazione> archivio, const ParametriCaselle& p,
                                       const std::function<bool(std::int32_t)>& fermare) {
    RisultatoCaselle r;
    const auto n = static_cast<std::int32_t>(archivio.size());
    int ruoteScelte = 0;
    for (int w = 1; w <= 11; ++w)
        if (p.Ruote[static_cast<std::size_t>(w)]) ++ruoteScelte;
    const auto estrazione = [&](std::int32_t i) -> const common::RecordEstrazione& {
        return archivio[static_cast<std::size_t>(i - 1)];
    };
    std::array<std::int32_t, 91> ritardo{}, storico{}, frequenza{};
    std::array<std::int32_t, 91> freqCasella{}, ritCasella{};
    std::array<int, 91> casella{};

    // Delays before the period.
    {
        std::array<bool, 91> visto{};
        int visti = 0;
        std::int32_t contate = 0;
        for (std::int32_t k = 0, limite = 30;; ++k) {
            // The stop is tested before the draw index, so a period starting at draw 31 works if
            // the 30 draws before it show all 90 numbers. If the last number appears at the 34th
            // draw back, reading still goes on to the 40th.
            if (k == limite) {
                if (visti == 90) break;
                limite += 10;
            }
            const std::int32_t i = p.Inizio - 1 - k;
            if (i < 1 || i > n) {
                r.Esito = EsitoCaselle::Impossibile;
                return r;
            }
            const Estratti e = LeggiEstrazione(estrazione(i), p, ruoteScelte);
            for (int x = 1; x <= 90; ++x)
                if (e.Colpi[static_cast<std::size_t>(x)] && !visto[static_cast<std::size_t>(x)]) {
                    visto[static_cast<std::size_t>(x)] = true;
                    // The count is taken before this draw is added to it, so a number out in the
                    // counted draw just before the period starts with delay 0.
                    ritardo[static_cast<std::size_t>(x)] = contate;
                    ++visti;
                }
            if (e.Conta) ++contate;
        }
    }
    Classifica(ritardo, casella);

    std::int32_t letti = 0;
    for (std::int32_t i = p.Inizio; i <= std::min(p.Fine, n); ++i) {
        // Refused draws are included in letti. A stop leaves Numeri at its zeros, with Analizzate
        // as far as it got.
        if (++letti % 100 == 0 && fermare && fermare(letti)) {
            r.Esito = EsitoCaselle::Fermato;
            return r;
        }
        const Estratti e = LeggiEstrazione(estrazione(i), p, ruoteScelte);
        if (!e.Conta) continue;
        ++r.Analizzate;
        for (std::size_t x = 1; x <= 90; ++x) {
            // Boxes stay fixed for the whole draw and each holds one number, so each box is
            // updated once; ranking inside this loop would mix old and new places.
            const auto b = static_cast<std::size_t>(casella[x]);
            if (const int colpi = e.Colpi[x]; colpi > 0) {
                // The closed delay must be recorded before it is reset. A number out on two wheels
                // adds 2 to the frequencies but closes one delay.
                storico[x] = std::max(storico[x], ritardo[x]);
                ritardo[x] = 0;
                ritCasella[b] = 0;
                frequenza[x] += colpi;
                freqCasella[b] += colpi;
            } else {
                ++ritardo[x];
                ++ritCasella[b];
            }
        }
        Classifica(ritardo, casella);
    }

    for (std::size_t x = 1; x <= 90; ++x) {
        // A number that closed no delay above 0 takes its current one as historical: never out and
        // at 40, it gets 40. Otherwise the current delay may exceed the historical one, such as 30
        // against 20.
        if (storico[x] == 0) storico[x] = ritardo[x];
        const auto b = static_cast<std::size_t>(casella[x]);
        r.Numeri[x] = {casella[x],  freqCasella[b], ritCasella[b], frequenza[x],
                       ritardo[x], storico[x],     CentesimiDi(ritardo[x], storico[x])};
    }
    return r;
}

std::vector<int> OrdinaCaselle(const RisultatoCaselle& r, int ordine) {
    std::vector<int> numeri(90);
    std::iota(numeri.begin(), numeri.end(), 1);
    const auto per = [&](auto valore) {
        std::stable_sort(numeri.begin(), numeri.end(), [&](int a, int b) {
            return valore(r.Numeri[static_cast<std::size_t>(a)]) > valore(r.Numeri[static_cast<std::size_t>(b)]);
        });
    };
    switch (ordine) {
    case 1: per([](const NumeroCaselle& x) { return x.Storico; }); break;
    case 2: per([](const NumeroCaselle& x) { return x.Rapporto; }); break;
    case 3: break;
    case 4: per([](const NumeroCaselle& x) { return x.FrequenzaCasella; }); break;
    case 5: per([](const NumeroCaselle& x) { return x.RitardoCasella; }); break;
    // The shared sort puts the greatest first, so the box is negated to come out ascending: -1
    // stands before -2.
    default: per([](const NumeroCaselle& x) { return -x.Casella; }); break;
    }
    return numeri;
}

} // namespace stats
