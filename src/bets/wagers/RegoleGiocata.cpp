/*
 * Checks a bet's stakes, total and count of numbers, working in whole cents so that the multiple
 * tests are exact. Each check returns a fixed message, or nullptr when the rule is met.
 */
#include "bets/wagers/RegoleGiocata.h"

#include "bets/wagers/RecordGiocata.h"

namespace bets {

std::int64_t CentesimiImporto(Importo importo) {
    // Four decimals to two: halves to even, as the runtime rounds.
    std::int64_t u = importo.Unita();
    std::int64_t q = u / 100, r = u % 100;
    // Division truncates towards zero, so a negative remainder is moved to 0..99: -250 gives q -3
    // and r 50, and the odd q then rounds to -2.
    if (r < 0) {
        r += 100;
        --q;
    }
    if (r > 50 || (r == 50 && q % 2 != 0)) ++q;
    return q;
}

const char* ErroreImportoSorte(std::int64_t centesimi) {
    return centesimi > 0 && centesimi % 5 != 0 ? "L'importo deve essere arrotondato ai 5 centesimi!" : nullptr;
}

const char* ErroreTotaleGiocata(std::int64_t centesimi) {
    // This comes first so that an empty bet is not reported as below the minimum.
    if (centesimi <= 0) return "Inserire l'importo della giocata!";
    if (centesimi < 100) return "L'importo minimo della giocata è di 1 Euro!";
    if (centesimi > 20000) return "L'importo massimo della giocata è di 200 Euro!";
    if (centesimi % 50 != 0) return "L'importo della giocata deve essere arrotondato ai 50 centesimi!";
    return nullptr;
}

const char* ErroreNumeriGiocata(const std::array<bool, 12>& giocate, int numeri) {
    // The sorte's slot is the count of numbers it needs.
    for (int sorte = ImportoAmbo; sorte <= ImportoCinquina; ++sorte)
        if (giocate[static_cast<std::size_t>(sorte)] && numeri < sorte)
            return "Quantitativo di numeri insufficiente per la puntata!";
    return nullptr;
}

} // namespace bets
