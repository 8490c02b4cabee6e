/*
 * Turns stakes per sorte into a gross and a net win: CalcolaVincita asks CombinazioniVincenti how
 * many combinations won, sums the sorti, and passes the total once through Tassato, so the
 * franchise applies to the whole bet and not to each sorte.
 */
#include "common/SoloCalcolo.h"
#include "bets/wagers/CalcoloVincite.h"

namespace bets {

namespace {
int Binomiale(int n, int k) {
    if (k > n) return 0;
    long long c = 1;
    // The division is exact at every step because c is then C(n-k+i, i): for C(5,3) it runs 3, 6,
    // 10.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return static_cast<int>(c);
}
} // namespace

int CombinazioniVincenti(int sortiti, int sorte) {
    if (sortiti < 1) return 0;
    switch (sorte) {
    case premio::Estratto: return sortiti;
    case premio::EstrattoDeterminato: return 1;
    case premio::Ambo:
    case premio::Ambetto: return Binomiale(sortiti, 2);
    case premio::Terno: return Binomiale(sortiti, 3);
    case premio::Quaterna: return Binomiale(sortiti, 4);
    case premio::Cinquina: return Binomiale(sortiti, 5);
    default: return 0;
    }
}

double Tassato(double lordo, double franchigia, double aliquotaTasse) {
    if (lordo <= franchigia) return lordo;
    const double eccedenza = lordo - franchigia;
    // Gross 1000, franchise 500 and rate 8 give 500 + 500 - 40 = 960.
    return franchigia + eccedenza - eccedenza * aliquotaTasse / 100;
}

Vincita CalcolaVincita(const TabellaPremi& premi, int numeri, int ruote, int sortiti, const PerSorte& puntate,
                       double aliquotaTasse, double franchigia) {
    Vincita v;
    if (numeri < 1 || numeri > 10 || ruote < 1) return v;
    for (int k = 1; k <= NumeroSortiPremio; ++k) {
        // Losing stakes count too, since Netto subtracts the whole outlay.
        if (puntate[k] > 0) v.TotalePuntata += puntate[k];
        if (puntate[k] <= 0) continue;
        const int quanti = CombinazioniVincenti(sortiti, k);
        const double w = puntate[k] * premi[static_cast<std::size_t>(numeri)][static_cast<std::size_t>(k)] * quanti;
        if (w <= 0) continue;
        v.Lordo[k] = w / ruote;
        v.Quanti[k] = quanti;
        v.TotaleLordo += v.Lordo[k];
    }
    if (v.TotaleLordo > 0) v.Netto = Tassato(v.TotaleLordo, franchigia, aliquotaTasse) - v.TotalePuntata;
    return v;
}

} // namespace bets
