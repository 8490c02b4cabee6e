#pragma once
// The groups of numbers the group chooser names: one cadenza, decina, figura or
// quindicina of a digit, the gemelli, all 90 numbers, or every group of a kind at once.
#include <vector>

namespace stats {

enum class TipoGruppo { Cadenza = 0, Decina = 1, Figura = 2, Quindicina = 3, Gemelli = 4, Tutti = 5 };

// The numbers of the group of that kind and digit, in walk order; cifra < 0 (no digit
// chosen) gives every group of the kind in ascending digit order. Every decina at once
// opens with 90 followed by 1 to 9, then 10 to 19, ..., 80 to 89; the decina of one
// digit d is 10d + 1 to 10d + 10. Gemelli and Tutti ignore the digit.
std::vector<std::vector<int>> GruppiNumeri(TipoGruppo tipo, int cifra);

} // namespace stats
