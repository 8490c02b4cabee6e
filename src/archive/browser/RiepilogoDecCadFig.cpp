/*
 * Reduces the 55 numbers to class values, adds them up by column and derives from the totals a few
 * pairs of numbers to propose. CalcolaRiepilogoDecCadFig fills Valori and Totali, then hands the
 * same record to CoincidenzeEPrevisione, which reads only Totali and can therefore also start from
 * totals alone. Its steps build on one another: coincident totals first, then the useful sums
 * without them, then the pairs.
 */
#include "common/SoloCalcolo.h"
#include "archive/browser/RiepilogoDecCadFig.h"

#include "common/GruppiNumeri.h"

#include <algorithm>

namespace archive {

namespace {

// The decine counted from 0 (1-10 is decina 0), the cadenze and the figure.
common::TipoGruppi TipoDi(ClasseNumero c) {
    switch (c) {
    case ClasseDecine: return common::TipoGruppi::DecinaNaturale;
    case ClasseCadenze: return common::TipoGruppi::Cadenza;
    case ClasseFigure: break;
    }
    return common::TipoGruppi::Figura;
}

// A missing number or an empty box (0) is decina -1, cadenza 0 and figura 0: the totals
// count it so, a row of missing numbers lowering the decine's.
int ValoreDi(ClasseNumero c, int n) {
    if (n <= 0) return c == ClasseDecine ? -1 : 0;
    return common::EtichettaDi(TipoDi(c), n);
}

} // namespace

RiepilogoDecCadFig CalcolaRiepilogoDecCadFig(const std::array<int, 55>& numeri) {
    RiepilogoDecCadFig r;
    for (std::size_t i = 0; i < 55; ++i)
        for (ClasseNumero c : {ClasseDecine, ClasseCadenze, ClasseFigure})
            r.Valori[static_cast<std::size_t>(c)][i] = ValoreDi(c, numeri[i]);
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t p = 0; p < 5; ++p) {
            int t = 0;
            for (std::size_t riga = 0; riga < 11; ++riga) t += r.Valori[c][riga * 5 + p];
            // One subtraction is enough: eleven cadenze or figure of 9 give at most 99, which
            // becomes 9, and eleven decine of 8 stop at 88.
            if (t > 90) t -= 90;
            r.Totali[c][p] = t;
        }
    }
    CoincidenzeEPrevisione(r);
    return r;
}

void CoincidenzeEPrevisione(RiepilogoDecCadFig& r) {
    std::array<int, 91> coincidenze{};
    const std::array<std::pair<int, int>, 3> coppie{{{0, 1}, {0, 2}, {1, 2}}};
    for (const auto& [a, b] : coppie) {
        for (std::size_t i = 0; i < 5; ++i) {
            for (std::size_t j = 0; j < 5; ++j) {
                const int t = r.Totali[static_cast<std::size_t>(a)][i];
                if (t != r.Totali[static_cast<std::size_t>(b)][j]) continue;
                // Totals are -11..90; a coincidence below 1 is coloured but never listed.
                if (t >= 0) ++coincidenze[static_cast<std::size_t>(t)];
                r.TotaleCoincidente[static_cast<std::size_t>(a)][i] = true;
                r.TotaleCoincidente[static_cast<std::size_t>(b)][j] = true;
            }
        }
    }
    r.NumeriCoincidenti.clear();
    for (int v = 1; v <= 90; ++v)
        if (coincidenze[static_cast<std::size_t>(v)] >= 1) r.NumeriCoincidenti.push_back(v);
    auto coincide = [&](int v) {
        return std::find(r.NumeriCoincidenti.begin(), r.NumeriCoincidenti.end(), v) != r.NumeriCoincidenti.end();
    };
    for (std::size_t c = 0; c < 3; ++c) {
        int s = 0;
        for (int t : r.Totali[c]) {
            // A total of 0 or below is never in the list, so it is still added even when it is
            // coloured as coincident.
            if (coincide(t)) continue;
            s += t;
            // Folding after every addition keeps s at 90 or below: 80 + 30 gives 110, which goes
            // on as 20.
            if (s > 90) s -= 90;
        }
        r.SommeUtili[c] = s;
    }
    r.Previsione = "Nessuna previsione";
    auto& somme = r.SommeInGioco;
    somme = r.SommeUtili;
    // The earlier class keeps its sum and the later one drops out: 40, 40, 12 becomes 40, 0, 12.
    for (const auto& [a, b] : coppie)
        if (somme[static_cast<std::size_t>(a)] == somme[static_cast<std::size_t>(b)]) somme[static_cast<std::size_t>(b)] = 0;
    for (int v : r.NumeriCoincidenti)
        for (int& s : somme)
            if (s == v) s = 0;
    // With no coincident value there is nothing to pair, and the default text stays.
    if (r.NumeriCoincidenti.empty()) return;
    std::string testo;
    for (int v : r.NumeriCoincidenti) {
        for (int s : somme) {
            if (s < 1) continue;
            if (!testo.empty()) testo += ", ";
            // Values 12 and 30 with sums 45, 0, 7 give "12-45, 12-7, 30-45, 30-7".
            testo += std::to_string(v) + "-" + std::to_string(s);
        }
    }
    if (!testo.empty()) r.Previsione = testo;
}

} // namespace archive
