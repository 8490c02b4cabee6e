/*
 * Works out what Lotto bets win on a draw: for each wheel played it finds the numbers that came
 * out, prices each kind of win staked and adds a row for it. Wins are divided by the number of
 * wheels played. Their rounded sum is taxed once per bet, giving a net total row and the share
 * added to the grand total. Rows are appended to the caller's result as they are found, so an
 * exception can leave part of a bet's rows there.
 */
#include "common/SoloCalcolo.h"
#include "bets/wagers/VerificaVincite.h"

#include "common/mAmbetto.h"
#include "vb/vb.h"

#include <algorithm>
#include <cmath>

namespace bets {

namespace {

// Sorti of the prize table past the five of the wheel.
constexpr int PremioDeterminato = 6;
constexpr int PremioAmbetto = 7;

// Entries 1 to 5 match both the stake slot and the prize index. Entry 6 does not: it is the
// ambetto label, while the ambetto's prize index is 7 and prize index 6 is the estratto
// determinato.
const char* const NomiSorte[] = {"", "Estratti semplici", "Ambi", "Terni", "Quaterne", "Cinquine", "Ambetti"};

// Ways to choose k out of h. The division is exact at each step because c is itself such a count:
// for 5 and 3 it goes 3, 6, 10.
int Combinazioni(int h, int k) {
    if (h < k) return 0;
    long long c = 1;
    for (int i = 1; i <= k; ++i) c = c * (h - k + i) / i;
    return static_cast<int>(c);
}

// An amount taken to two decimals the way the totals are kept.
Importo DueDecimali(Importo x) { return Importo::Da(vb::Val(vb::Format(x.Euro(), "#######0.00"))); }

} // namespace

// Only the part above the threshold is taxed. With 600 gross, a rate of 8 and a threshold of 500,
// the excess 100 becomes 92 and the result is 592; an amount equal to the threshold is returned
// whole.
Importo NettoTasse(Importo lordo, double aliquota, double franchigia) {
    const Importo f = Importo::Da(franchigia);
    if (lordo <= f) return lordo;
    Importo g = lordo - f;
    g -= Importo::Da(g.Euro() * aliquota / 100.0);
    return g + f;
}

EsitoVerifica VerificaGiocate(std::span<const GiocataLotto> giocate, const common::RecordEstrazione& estrazione,
                              const TabellaPremiLotto& premi) {
    EsitoVerifica esito;
    for (std::size_t i = 0; i < giocate.size(); ++i)
        VerificaGiocata(giocate[i], static_cast<std::int32_t>(i + 1), estrazione, premi, esito);
    return esito;
}

void VerificaGiocata(const GiocataLotto& g, std::int32_t r, const common::RecordEstrazione& estrazione,
                     const TabellaPremiLotto& premi, EsitoVerifica& esito) {
    {
        const std::size_t n = g.Numeri.size();
        int R = 0;
        // R divides every win below, so it must not be 0 past the next test. Ruote is indexed from
        // 1 in the bet but from 0 in the draw record.
        for (int w = 1; w <= 11; ++w) R += g.Ruote[static_cast<std::size_t>(w)] ? 1 : 0;
        if (R == 0) {
            // Nothing to divide the wins by: the bet is left out, the others still count.
            esito.Righe.push_back({r, 0, Importo(), "Nessuna ruota giocata: bolletta non verificata", false, true});
            return;
        }
        // Slots 1 to 5 are the stakes on one to five numbers, 6 to 10 those on the drawn positions
        // 1 to 5, and 11 the ambetto.
        auto stake = [&](int slot) { return g.Importi[static_cast<std::size_t>(slot)]; };
        Importo lordo;
        auto aggiungi = [&](int w, double vincita, std::string descrizione) {
            // Beyond what an amount of four decimals holds: the runtime's overflow.
            if (!(std::fabs(vincita) < 9.0e14)) throw vb::Overflow{};
            // The row keeps the amount as computed, while the gross sum takes it rounded to two
            // decimals. The negated test above also stops a value that is not a number.
            const Importo v = Importo::Da(vincita);
            esito.Righe.push_back({r, w, v, std::move(descrizione), false, false});
            lordo += DueDecimali(v);
        };
        for (int w = 1; w <= 11; ++w) {
            if (!g.Ruote[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* E = estrazione.Ruote[w - 1];
            // h counts matches between drawn places and played numbers.
            int h = 0;
            for (int p = 0; p < 5; ++p)
                for (int x : g.Numeri) h += (E[p] == x) ? 1 : 0;
            if (h == 0) continue;
            // Estratto determinato: once for each staked position that holds one of the numbers.
            for (int p = 1; p <= 5; ++p) {
                const Importo d = stake(5 + p);
                if (d == Importo()) continue;
                for (int x : g.Numeri)
                    if (E[p - 1] == x)
                        aggiungi(w, d.Euro() * premi.Premio(n, PremioDeterminato) / R,
                                 "Estratto det. in " + vb::Str(p) + " pos.");
            }
            if (stake(11) > Importo()) {
                // Place 0 is a filler: the numbers start at index 1, and the sort leaves the
                // filler where it is. The pairs returned are likewise read from index 1, hence q
                // is the size less one.
                std::vector<std::int16_t> ordinati(1, 0);
                for (int x : g.Numeri) ordinati.push_back(static_cast<std::int16_t>(x));
                std::sort(ordinati.begin() + 1, ordinati.end());
                const common::TabellaAmbetti coppie = common::GeneraAmbetti(ordinati, 0);
                const int q = static_cast<int>(coppie.size()) - 1;
                int a = 0;
                for (int c = 1; c <= q; ++c) {
                    auto uscito = [&](int x) { return std::find(E, E + 5, x) != E + 5; };
                    const auto& coppia = coppie[static_cast<std::size_t>(c)];
                    if (uscito(coppia[0]) && uscito(coppia[1])) ++a;
                }
                // With no pairs q is 0, but then a is 0 as well, so the division by q is not
                // reached.
                if (a > 0)
                    aggiungi(w, stake(11).Euro() * (premi.Premio(2, PremioAmbetto) * 4.0 / q) * a / R,
                             std::to_string(a) + " " + NomiSorte[6]);
            }
            for (int k = 1; k <= 5; ++k) {
                if (stake(k) <= Importo()) continue;
                // Three numbers out with a stake on k = 2 make 3 pairs, shown as \"3 Ambi\"; with
                // k = 4 they make none and no row is added. The cap of 5 is the count of places on
                // a wheel.
                const int c = Combinazioni(std::min(h, 5), k);
                if (c < 1) continue;
                aggiungi(w, stake(k).Euro() * premi.Premio(n, k) * c / R, std::to_string(c) + " " + NomiSorte[k]);
            }
        }
        const Importo netto = NettoTasse(lordo, premi.AliquotaTasse, premi.Franchigia);
        // A bet that won nothing gets no total row. vb::Str supplies the blank between the label
        // and the bet number.
        if (netto > Importo()) {
            esito.Righe.push_back({r, 0, netto, "Totale NETTO bolletta" + vb::Str(r), true, false});
            esito.Totale += DueDecimali(netto);
        }
    }
}

} // namespace bets
