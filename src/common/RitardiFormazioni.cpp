/*
 * Walks the period once in ascending order, counts for each wheel the draws it took part in, and
 * hands every hit to Colpo, which turns those running counts into delays and frequencies. A
 * wheel's count must grow before Colpo runs, because a delay is the distance between two counts.
 */
#include "common/RitardiFormazioni.h"

#include "common/Context.h"

#include <algorithm>
#include <bitset>

namespace common {

namespace {

// C(m, s) for m up to 5 and s up to 3.
constexpr std::int32_t CombinazioniPiccole[6][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0},
                                                    {1, 3, 3, 1}, {1, 4, 6, 4}, {1, 5, 10, 10}};

// A hit with m numbers also counts for the smaller sorti: m = 3 adds 3 estratti, 3 ambi and 1
// terno.
void Colpo(RitardiElemento& r, int w, int m) {
    const auto ruota = static_cast<std::size_t>(w);
    for (int s = 1; s <= std::min(m, 3); ++s) {
        const auto k = static_cast<std::size_t>(s);
        // Hits at counts 4 and 9 leave 4 draws between them. For index 0 a second wheel hitting in
        // the same draw gives -1, which leaves Massimo alone.
        const std::int32_t ritardo = r.Estrazioni[ruota] - r.Ultima[ruota][k] - 1;
        if (ritardo >= r.Massimo[ruota][k]) r.Massimo[ruota][k] = ritardo;
        r.Ultima[ruota][k] = r.Estrazioni[ruota];
        r.Frequenza[ruota][k] += CombinazioniPiccole[m][s];
    }
}

} // namespace

RitardiElemento CalcolaRitardiElemento(const std::vector<int>& numeri, int sorte, std::int32_t da, std::int32_t a) {
    RitardiElemento r;
    std::bitset<256> cercati;
    for (int n : numeri)
        if (n > 0 && n < 256) cercati.set(static_cast<std::size_t>(n));
    const Context& c = ctx();
    da = std::max(da, 1);
    a = std::min(a, c.Estrazioni.Conta());
    for (std::int32_t i = da; i <= a; ++i) {
        const RecordEstrazione& e = c.Estrazioni[i];
        bool primaRuota = true;
        for (int w = 1; w <= 11; ++w) {
            const std::uint8_t* ruota = e.Ruote[w - 1];
            if (ruota[0] == 0) continue; // the wheel was not drawn
            ++r.Estrazioni[static_cast<std::size_t>(w)];
            if (primaRuota) {
                ++r.Estrazioni[0];
                primaRuota = false;
            }
            int m = 0;
            for (int p = 0; p < 5; ++p) m += ruota[p] != 0 && cercati.test(ruota[p]) ? 1 : 0;
            if (m < sorte) continue;
            Colpo(r, w, m);
            if (w <= 10) Colpo(r, 0, m);
        }
    }
    return r;
}

} // namespace common
