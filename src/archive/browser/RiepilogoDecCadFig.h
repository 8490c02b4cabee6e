#pragma once
// Decine, cadenze and figure of the 55 numbers on the browser's screen: the column
// totals of each class, the totals two classes share, one useful sum per class and
// the ambi that pair them.
#include <array>
#include <string>
#include <vector>

namespace archive {

enum ClasseNumero { ClasseDecine = 0, ClasseCadenze = 1, ClasseFigure = 2 };

struct RiepilogoDecCadFig {
    // Valori[c][i]: class c of box i (0..54, five a row).
    std::array<std::array<int, 55>, 3> Valori{};
    // Totali[c][p]: column totals, reduced once by 90 above 90.
    std::array<std::array<int, 5>, 3> Totali{};
    std::array<std::array<bool, 5>, 3> TotaleCoincidente{};
    std::vector<int> NumeriCoincidenti;      // 1..90, ascending
    std::array<int, 3> SommeUtili{};         // as shown in the "Somma utile" boxes
    // The useful sums that go into the ambi: a sum equal to an earlier class's sum, or to
    // a coincident value, becomes 0 and matches nothing.
    std::array<int, 3> SommeInGioco{};
    std::string Previsione;                  // "v-S, v-S" or "Nessuna previsione"
};

// numeri: the 55 boxes (0 for a missing number or an empty box).
RiepilogoDecCadFig CalcolaRiepilogoDecCadFig(const std::array<int, 55>& numeri);

// The same from the totals alone (steps after the column sums).
void CoincidenzeEPrevisione(RiepilogoDecCadFig& r);

} // namespace archive
