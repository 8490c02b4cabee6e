/*
 * Builds the text of what a bet hits by comparing each filled panel, and then each superstar, with
 * the eight entries of the draw. DescrizioneVincita drives the work: Colpiti counts, Categoria
 * names the count, Aggiungi joins the pieces.
 */
#include "common/SoloCalcolo.h"
#include "bets/wagers/VerificaVinciteSuper.h"

#include <algorithm>

namespace bets {

namespace {

// Only entries 0 to 5 are compared, so the jolly and the superstar do not raise the count.
int Colpiti(const std::vector<int>& pannello, const std::array<std::int32_t, 8>& numeri) {
    int h = 0;
    for (int i = 0; i < 6; ++i)
        for (int x : pannello) h += (numeri[static_cast<std::size_t>(i)] == x) ? 1 : 0;
    return h;
}

void Aggiungi(std::string& d, const std::string& testo) {
    if (!d.empty()) d += ", ";
    d += testo;
}

} // namespace

std::string Categoria(int colpiti, const std::vector<int>& pannello, std::int32_t jolly) {
    switch (colpiti) {
    case 1: return "Uno";
    case 2: return "Due";
    case 3: return "Tre";
    case 4: return "Quattro";
    case 5:
        // The test for a jolly above 0 keeps a draw without one from giving "Cinque + 1".
        return std::find(pannello.begin(), pannello.end(), jolly) != pannello.end() && jolly > 0 ? "Cinque + 1"
                                                                                                  : "Cinque";
    case 6: return "Sei";
    default: return "";
    }
}

std::string DescrizioneVincita(const GiocataSuper& g, const std::array<std::int32_t, 8>& numeri) {
    std::string d;
    if (!g.PannelloA.empty()) {
        const int h = Colpiti(g.PannelloA, numeri);
        if (h >= 1 && h <= 6) d = Categoria(h, g.PannelloA, numeri[6]);
    }
    if (!g.PannelloB.empty()) {
        const int h = Colpiti(g.PannelloB, numeri);
        if (h >= 1) Aggiungi(d, Categoria(h, g.PannelloB, numeri[6]));
    }
    // Without the test above 0, a bet with no superstar would match a draw with none, as both hold
    // 0.
    if (g.SuperstarA > 0 && g.SuperstarA == numeri[7]) Aggiungi(d, "Superstar A");
    if (g.SuperstarB > 0 && g.SuperstarB == numeri[7]) Aggiungi(d, "Superstar B");
    return d;
}

} // namespace bets
