/*
 * Builds a betting progression draw by draw and computes the theoretical chance of success.
 * CalcolaProgressione checks the parameters, derives the net unit win u, then for each draw raises
 * the stake until the gain reaches the target; stake P and outlay T carry over from draw to draw,
 * so the stake never falls. Messages are collected in the result for the caller to show. The
 * probability is independent of that path and needs no prize table.
 */
#include "bets/wagers/Progressione.h"

#include "bets/wagers/Premio.h"
#include "ui/Constants.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace bets {

namespace {

// Combinations of a sorte in a slip of n numbers, and the base odds on one wheel.
int CombinazioniSchedina(int sorte, int n) {
    auto C = [n](int k) {
        if (n < k) return 0;
        long long c = 1;
        // Each division is exact, because c is a whole binomial coefficient after every step: for
        // 3 out of 10 it runs 8, 36, 120.
        for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
        return static_cast<int>(c);
    };
    switch (sorte) {
    case 2: return C(2);
    case 3: return C(3);
    case 4: return C(4);
    case 5: return C(5);
    case 7: return n >= 2 ? 2 * n * (n - 1) : 0;
    default: return 0;
    }
}

double QuotaBase(int sorte) {
    switch (sorte) {
    case 2: return 400;
    case 3: return 11748;
    case 4: return 511038;
    case 5: return 43949268;
    case 7: return 200;
    default: return 0;
    }
}

} // namespace

double ValorePremioProgressione(std::string_view campo) { return vb::Round(NumeroConVirgola(campo), 3); }

std::string ImportoProgressione(double x) { return vb::Format(x, "###,##0.0", true); }

std::string TestoRigaProgressione(const RigaProgressione& r) {
    auto importo = [](double x) { return vb::FormatText(ImportoProgressione(x), "@@@@@@@@@@@"); };
    return vb::FormatText(std::to_string(r.Giocata), "@@@") + importo(r.Puntata) + importo(r.Totale) + importo(r.Vincita) +
           importo(r.Utile);
}

// Sorti 1 and 6 stay on for any count; 3 numbers leave 1, 2, 3, 6 and 7.
std::array<bool, 8> SortiAbilitate(int n) {
    std::array<bool, 8> on{};
    on.fill(true);
    on[0] = false;
    if (n <= 4) on[5] = false;
    if (n <= 3) on[4] = false;
    if (n <= 2) on[3] = false;
    if (n == 1) on[2] = on[7] = false;
    return on;
}

std::optional<double> CalcolaProbabilita(int sorte, int n, int d, int w, int b, int posizioni) {
    if (n <= 0 || d <= 0) return std::nullopt;
    // The chance of the sorte on one wheel, one slip, one draw.
    double p = 0;
    if (sorte == 1) {
        p = n / 18.0;
    } else if (sorte == 6) {
        if (posizioni <= 0) return std::nullopt;
        p = static_cast<double>(n) * posizioni / 90.0;
    } else {
        const int c = CombinazioniSchedina(sorte, n);
        // This must precede the division: a sorte without base odds has no combinations either, so
        // QuotaBase never divides by 0.
        if (c == 0) return std::nullopt;
        p = c / QuotaBase(sorte);
    }
    // At least once over every draw, wheel and slip: the sum of the chances would pass 100
    // where success is only near certain.
    const double volte = static_cast<double>(d) * std::max(w, 0) * std::max(b, 0);
    // log1p and expm1 keep the digits of very small chances, which 1 - p would round away. A p of
    // 1 or more is set apart because the logarithm has no finite value there. With p = 1/400 and
    // 10 tries the result is 2.47.
    const double riuscita = p >= 1 ? 100.0 : -std::expm1(volte * std::log1p(-p)) * 100.0;
    // Cut to two decimals; the tolerance keeps an exact hundredth (1 in 400 is 0,25) from
    // being cut a hundredth below by the rounding of the powers.
    return std::floor(riuscita * 100.0 + 1e-7) / 100.0;
}

EsitoProgressione CalcolaProgressione(const ParametriProgressione& p, const TabellaPremiProgressione& premi) {
    EsitoProgressione e;
    auto messaggio = [&e](std::string testo, int stile = ui::vbOKOnly, std::string titolo = {}) {
        e.Messaggi.push_back({std::move(testo), stile, std::move(titolo)});
    };
    if (p.Bollette < 1) {
        messaggio("Inserire il numero di bollette da giocare!");
        return e;
    }
    if (!p.Puntata || *p.Puntata < 0.1) {
        messaggio("Puntata non valida!", ui::vbExclamation, "Errore");
        e.FocusPuntata = true;
        return e;
    }
    // Nothing is divided by a count of 0 and no row falls outside the table.
    if (p.Ruote < 1) {
        messaggio("Inserire il numero di ruote da giocare!");
        return e;
    }
    if (p.Numeri < 1 || p.Numeri > 10) {
        messaggio("Inserire i numeri per scheda (da 1 a 10)");
        return e;
    }
    if (p.Durata < 1 || p.Durata > MaxDrawsProgressione) {
        messaggio("Valori ammessi da 1 a 150");
        return e;
    }
    if (p.Sorte < 1 || p.Sorte > 7) return e;
    const double q = p.Percentuale;
    double S = p.Somma;
    double P = *p.Puntata;
    double premio = premi.Premi[static_cast<std::size_t>(p.Sorte)][static_cast<std::size_t>(p.Numeri)];
    // A prize of 0 makes u 0, so the check on u below refuses this case.
    if (p.Sorte == 1 && p.Numeri >= 6) premio = 0;
    double u = premio / p.Ruote;
    if (p.Sorte == 6) {
        const int pos = p.Posizioni < 1 ? 1 : p.Posizioni;
        // The two changes cancel in the win u * P but not in the outlay: 3 positions cost three
        // times as much for the same win.
        u /= pos;
        P *= pos;
    }
    if (u <= 1) {
        messaggio("La puntata non può generare un utile ! - Rivedere i parametri di gioco ");
        return e;
    }
    const double b = p.Bollette, F = premi.Franchigia, r = premi.Aliquota;
    double T = 0;
    bool avvisoSomma = false, avvisoMinimo = false;
    // Example with u = 25, one slip, stake 1, target sum 10 and no tax: draw 15 has T = 15 and
    // gain 10, which is enough. Draw 16 starts at T = 16 and gain 9, so the stake goes up to 1.5,
    // T to 16.5 and the gain to 21.
    for (int i = 1; i <= p.Durata; ++i) {
        T += b * P;
        double V = 0, U = 0;
        for (;;) {
            // This also ends the search when no stake can reach the target, since every retry
            // raises the stake by at least 0.5.
            if (T > 999999) {
                messaggio("Overflow - giocata oltre il milione!");
                return e;
            }
            V = u * P;
            // Only the part above the franchise is taxed: with F = 500 and r = 10, a win of 1500
            // becomes 1400.
            if (V > F) V = F + (V - F) - (V - F) * r / 100.0;
            if (V > 6000000) V = 6000000;
            // A percentage replaces the fixed sum and is worked out again on each pass, because T
            // grows with the stake.
            if (q != 0) S = q * T / 100.0;
            U = V - T;
            double E = (S - U) / u;
            const double f = E - vb::Int(E);
            // The raise is rounded up to the next half unit: 3.2 becomes 3.5 and 3.7 becomes 4. It
            // leaves out the added outlay and the tax, so one raise may fall short and the loop
            // tests again.
            if (f != 0) E = vb::Int(E) + (f <= 0.5 ? 0.5 : 1.0);
            if (U < S) {
                if (i == 1 && !avvisoSomma) {
                    messaggio("La vincita richiesta è impossibile. Sarà adeguata la puntata iniziale ");
                    avvisoSomma = true;
                }
                P += E;
                // T already holds this draw's stake, so only the increase is added, once per slip.
                T += b * E;
                continue;
            }
            if (p.Minimo > 0 && U < p.Minimo) {
                if (i == 1 && !avvisoMinimo) {
                    messaggio("La vincita minima richiesta è impossibile. Sarà adeguata la puntata iniziale ");
                    avvisoMinimo = true;
                }
                P += 0.5;
                T += b * 0.5;
                continue;
            }
            break;
        }
        e.Righe.push_back({i, P, T, V, U});
    }
    // Reached only after the last draw; an overflow returns earlier, with the rows made so far and
    // Completa still false.
    e.Completa = true;
    return e;
}

} // namespace bets
